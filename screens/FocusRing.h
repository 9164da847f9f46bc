#pragma once

#include <QPointer>
#include <QWidget>

// A ring around the control that has the keyboard, wide and bright enough to
// be seen at a glance on the game's black pages and the desktop's bars alike:
// the style's own mark is a faint line of one pixel. It goes wherever the
// keyboard goes in the whole game, and moves, hides and scrolls with the
// control it rings.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    static constexpr int LineWidth = 2;
    // Room between the control and the ring, so the ring covers none of it.
    static constexpr int Gap = 1;
    static constexpr double LeastContrast = 3.0;

    explicit FocusRing(QWidget *parent = nullptr);

    // The control ringed now, if any.
    QWidget *ringed() const { return m_ringed; }
    // The ring's colour: the desktop's highlight, or the nearest shade of it
    // that stands out from what the ring stands on.
    QColor colour() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *now);
    void fitAround();

    QPointer<QWidget> m_ringed;
};
