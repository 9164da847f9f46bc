#include "widgets/GameButton.h"

#include <QKeyEvent>

GameButton::GameButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

void GameButton::keyPressEvent(QKeyEvent *event)
{
    if (!PressOnEnter(this, event, m_repeats))
        QPushButton::keyPressEvent(event);
}

void GameButton::keyReleaseEvent(QKeyEvent *event)
{
    m_repeats.released(event);
    QPushButton::keyReleaseEvent(event);
}

bool PressOnEnter(QAbstractButton *button, QKeyEvent *event, const KeyRepeats &repeats)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    event->accept();
    if (!repeats.isRepeat(event))
        button->click();
    return true;
}
