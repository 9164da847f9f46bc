#pragma once

#include "base/KeyboardLayout.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QWidget>

// A picture of the player's keyboard that shows where the fingers go: each
// key in the colour of the finger that presses it, as on a touch-typing
// chart, and the next key to press lit (drawn dark with a light letter and
// a thick frame, so it reads without telling colours apart), with the Shift
// of the other hand for a capital. It takes neither the keyboard nor clicks.
// Lighting another key repaints only the keys that change, each copied from
// a picture drawn once: drawing a key's rounded face and letter afresh made
// the keyboard's share of a keystroke's repaint twice the entry's.
class OnScreenKeyboard : public QWidget
{
    Q_OBJECT

public:
    explicit OnScreenKeyboard(QWidget *parent = nullptr);

    void setKeys(const KeyboardLayout &keys);
    const KeyboardLayout &keys() const { return m_keys; }

    // Lights the key, and Shift where needed, that types `character`; a null
    // character, or one no key gives, lights none.
    void lightCharacter(QChar character);
    // Fills the letter keys with colours of their own, as a map of the keys'
    // figures: each key whose letter `fills` holds (a small letter), in its
    // colour, every other key in `others`. An empty map gives the fingers'
    // colours back.
    void setLetterFills(const QHash<QChar, QColor> &fills, const QColor &others);

    // The names of the keys lit, the key first, then Shift.
    QList<QByteArray> litKeys() const;

    // Where the key is drawn; empty for a key the keyboard does not have.
    QRect keyRect(const QByteArray &name) const;
    // The colour a key is filled with now.
    QColor fillOf(const QByteArray &name) const;

    static QColor FingerColour(KeyboardLayout::Finger finger);
    static inline const QColor LitColour = QColor(0x14, 0x14, 0x14);
    // The letters on every key not lit: any fill must be light enough for it.
    static inline const QColor LetterColour = QColor(0x1A, 0x1A, 0x1A);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRectF keyArea(int key) const;
    bool isLit(int key) const;
    void updateKey(int key);
    QColor unlitFill(int key) const;
    void drawKey(QPainter &painter, int key, bool lit) const;
    QFont keyFont() const;
    // The pictures drawn once: the keyboard with no key lit, and each key lit.
    const QPixmap &unlitPicture();
    const QPixmap &litPicture(int key);
    void forgetPictures();

    KeyboardLayout m_keys;
    int m_litKey = -1;
    int m_litShift = -1;
    QPixmap m_unlit;
    QHash<int, QPixmap> m_lit;
    QHash<QChar, QColor> m_letterFills;
    QColor m_otherFill;
};
