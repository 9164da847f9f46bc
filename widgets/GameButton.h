#pragma once

#include "widgets/PressedByEnter.h"

#include <QPushButton>

// The game's push button: Enter presses it as well as Space, once however
// long the key is held down.
class GameButton : public PressedByEnter<QPushButton>
{
    Q_OBJECT

public:
    explicit GameButton(const QString &text = QString(), QWidget *parent = nullptr);
};
