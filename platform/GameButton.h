#pragma once

#include <QPushButton>

// A push button that Enter presses as well as Space, as buttons in the
// desktop's dialogs do; a plain window's buttons take only Space. A key held
// down presses the button once.
class GameButton : public QPushButton
{
    Q_OBJECT

public:
    explicit GameButton(const QString &text = QString(), QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Clicks the button for Return or Enter, once for a key held down, and tells
// whether the key was one of them.
bool PressOnEnter(QAbstractButton *button, QKeyEvent *event);
