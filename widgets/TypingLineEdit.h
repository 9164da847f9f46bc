#pragma once

#include <QColor>
#include <QLineEdit>

// A one-line text field that fires typing() after each edit made from the
// keyboard: every key that inserts text, Backspace or Delete in a field that
// is not empty (even when nothing is removed), and cut or paste by keyboard
// (even when nothing changes). Keys that do not edit, edits from the context
// menu and text set from code fire nothing. The field stays on one line: a
// paste stops at the first line break, and no way in lets a line break or
// any other control character through.
//
// A mistake shows where it is: the letters from the first wrong one on are
// drawn red and underlined, so it reads without telling colours apart; the
// letters before it stay as they are. In any font the field is given, its
// letters are never joined in ligatures.
class TypingLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TypingLineEdit(QWidget *parent = nullptr);

    // Marks the letters from `from` to the end as wrong; -1 marks none.
    void markMistakeFrom(qsizetype from);
    qsizetype mistakeFrom() const { return m_mistakeFrom; }
    // The red of the wrong letters on this entry's background.
    QColor mistakeColour() const;

    // The red that reads best on `background`: dark on a light entry, light
    // on a dark one, at least 4.5:1 on either.
    static QColor MistakeColourOn(const QColor &background);

signals:
    void typing();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool firesTyping(const QKeyEvent *event) const;
    void pasteFirstLine();
    void showMistakeMark();

    qsizetype m_mistakeFrom = -1;
    // The length of the text when it was last marked.
    qsizetype m_markedLength = 0;
};

// The font with every letter drawn as its own glyph: no "fl" or "fi" joined
// in one, so a player sees each letter there is to type.
QFont LettersApart(QFont font);

