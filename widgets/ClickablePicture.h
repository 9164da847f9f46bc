#pragma once

#include "widgets/KeyRepeats.h"
#include "widgets/Picture.h"

// A picture that takes clicks and double clicks. A click is a press and a
// release of the primary button on the picture; a double click of any button
// raises doubleClicked() at its second press, and the release that follows
// it is no click. So a primary double click gives one click and one double
// click. It keeps its rendering, for what moves over it repaints it often.
//
// It takes the keyboard too: each press of Space, Enter or Return while it
// has the focus is one click (a key held down clicks once), and screen
// readers see it as a button that their "press" clicks.
class ClickablePicture : public Picture
{
    Q_OBJECT

public:
    explicit ClickablePicture(const QString &resource, QWidget *parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_primaryPressed = false;
    KeyRepeats m_repeats;
};
