/*
 * Turns mouse events on a picture into clicked() and doubleClicked(), with one flag carrying a
 * left press over to its release.
 */
#include "platform/ClickablePicture.h"

#include <QMouseEvent>

ClickablePicture::ClickablePicture(const QString &resource, QWidget *parent)
    : Picture(resource, parent)
{
    keepRendering();
}

void ClickablePicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_primaryPressed = true;
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_primaryPressed)
        return;
    // Cleared before the position test, so a press dragged off the picture leaves nothing for a
    // later release.
    m_primaryPressed = false;
    // A press taken off the picture before letting go is no click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickablePicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_primaryPressed = false;
    emit doubleClicked();
}
