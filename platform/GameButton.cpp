/*
 * Lets Return and Enter click a button, leaving other keys to QPushButton.
 */
#include "platform/GameButton.h"

#include <QKeyEvent>

GameButton::GameButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

void GameButton::keyPressEvent(QKeyEvent *event)
{
    if (!PressOnEnter(this, event))
        QPushButton::keyPressEvent(event);
}

bool PressOnEnter(QAbstractButton *button, QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    event->accept();
    // A repeat clicks nothing but still returns true, so keyPressEvent keeps it from QPushButton.
    if (!event->isAutoRepeat())
        button->click();
    return true;
}
