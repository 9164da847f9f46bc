#pragma once

#include "widgets/KeyRepeats.h"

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
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    KeyRepeats m_repeats;
};

// Clicks the button for a press of Return or Enter that is no repeat, and
// tells whether the key was one of them.
bool PressOnEnter(QAbstractButton *button, QKeyEvent *event, const KeyRepeats &repeats);
