#pragma once

#include "widgets/KeyRepeats.h"

#include <QKeyEvent>

// A button that Enter presses as well as Space, as buttons in the desktop's
// dialogs do; a plain window's buttons take only Space. A key held down
// presses the button once.
template <typename Button>
class PressedByEnter : public Button
{
public:
    using Button::Button;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!m_repeats.takePress(event, {Qt::Key_Return, Qt::Key_Enter}, [this] { this->click(); }))
            Button::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent *event) override
    {
        m_repeats.released(event);
        Button::keyReleaseEvent(event);
    }

private:
    KeyRepeats m_repeats;
};
