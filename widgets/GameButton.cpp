/*
 * Hands text and parent to PressedByEnter, which does the key handling.
 */
#include "widgets/GameButton.h"

GameButton::GameButton(const QString &text, QWidget *parent)
    : PressedByEnter(text, parent)
{
}
