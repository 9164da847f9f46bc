#pragma once

#include "screens/Game.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>

#include <csignal>

// The ways a running game is ended from outside its screens' buttons.
enum class Ending { ClosingHome, Sigterm, ApplicationQuit };

inline void EndGameAs(Ending how)
{
    switch (how) {
    case Ending::ClosingHome: {
        // As the window manager's close button reaches the window.
        QCloseEvent close;
        QCoreApplication::sendEvent(Form1->windowHandle(), &close);
        break;
    }
    case Ending::Sigterm:
        std::raise(SIGTERM);
        break;
    case Ending::ApplicationQuit:
        QCoreApplication::quit();
        break;
    }
}
