#pragma once

#include "windows/Dialogs.h"
#include "base/GameError.h"

#include <QObject>

#include <type_traits>

// Runs one event handler. An error that ends it is shown in the error box and
// goes no further, so no exception ever unwinds through Qt.
// Returns false when the handler ended in an error.
template <typename Body>
bool RunHandler(Body &&body)
{
    try {
        body();
        return true;
    } catch (const GameError &error) {
        ShowErrorBox(error);
        return false;
    }
}

// A slot for connect() that runs a screen's handler through RunHandler,
// with the arguments given here (the element that fired, for instance).
template <typename Screen, typename... Args>
auto Handler(Screen *screen, void (Screen::*handler)(Args...), std::type_identity_t<Args>... args)
{
    return [screen, handler, args...] { RunHandler([&] { (screen->*handler)(args...); }); };
}

// The way a screen hears its elements: the signal runs the screen's handler
// through RunHandler, with the arguments given here; the signal's own
// arguments stay behind, as the handler reads what it needs from the
// elements. A handler that throws ends in the error box, never the game.
template <typename Sender, typename Signal, typename Screen, typename... Args>
QMetaObject::Connection ConnectHandler(const Sender *sender, Signal signal, Screen *screen,
                                       void (Screen::*handler)(Args...), std::type_identity_t<Args>... args)
{
    return QObject::connect(sender, signal, screen, Handler(screen, handler, args...));
}

// The same for one of the game's own steps, heard while `context` lives.
template <typename Sender, typename Signal>
QMetaObject::Connection ConnectHandler(const Sender *sender, Signal signal, const QObject *context, void (*handler)())
{
    return QObject::connect(sender, signal, context, [handler] { RunHandler(handler); });
}
