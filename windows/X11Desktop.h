#pragma once

#include <optional>

class QWindow;

// What the game tells an X11 window manager in the desktop's own words, where
// the toolkit has none for it. Does nothing on any other display server.
namespace X11Desktop {

// The window belongs to the owner, as a page of it: the window manager keeps
// one entry for the two in its task bar and window switcher. Only the
// desktop hears of it, so the toolkit does not block the owner for the
// window's boxes. Said again after every showing: the toolkit clears it then.
void SetTransientFor(QWindow *window, QWindow *owner);

// Asks for the window in front with the keyboard as a task bar does for the
// player, which window managers grant even to a program that has had no
// input for a while (a second launch of the game asks for it).
void ActivateForPlayer(QWindow *window);

// Whether the window manager has one of the game's windows active: the
// toolkit may still count the game active a while after the player went to
// another program (metacity). Nothing where the desktop does not say.
std::optional<bool> GameIsActive();

} // namespace X11Desktop
