#pragma once

#include "platform/Picture.h"

// A picture that takes clicks and double clicks. A click is a press and a
// release of the primary button on the picture; a double click of any button
// raises doubleClicked() at its second press, and the release that follows
// it is no click. So a primary double click gives one click and one double
// click. It keeps its rendering, for what moves over it repaints it often.
class ClickablePicture : public Picture
{
    Q_OBJECT

public:
    explicit ClickablePicture(const QString &resource, QWidget *parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_primaryPressed = false;
};
