#pragma once

#include "windows/Dialogs.h"
#include "base/GameError.h"

// Runs one event handler. An error that ends it is shown in the error box and
// goes no further, so no exception ever unwinds through the toolkit.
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
auto Handler(Screen *screen, void (Screen::*handler)(Args...), Args... args)
{
    return [screen, handler, args...] { RunHandler([&] { (screen->*handler)(args...); }); };
}
