#pragma once

#include <QByteArray>
#include <QString>

class QProcessEnvironment;

// Which display server the game's windows go to. A Wayland client cannot
// place its windows, so there the screens would not cover home like pages:
// in a Wayland session that also offers an X server (Xwayland), the game
// runs through the X server. The player's own choice (QT_QPA_PLATFORM, or
// -platform on the command line) always wins.

// Qt platform the game asks for in that environment: "xcb" first,
// native Wayland should the X server not answer; empty to leave the choice
// to Qt.
QByteArray PlatformForSession(const QProcessEnvironment &environment);

// Makes that choice for this process. Call it before the application is
// made; programs the game starts (the web browser) still choose their own.
void ChooseDisplayServer();

// Why none of the game's windows could be shown in that environment, as one
// line for standard error that names the variables it read: neither the X
// server that DISPLAY names nor the Wayland compositor that WAYLAND_DISPLAY
// names is set or answers. Empty when one answers, when the variable's form
// is one only the toolkit knows, or when the player chose a platform that
// needs neither (offscreen, say): the toolkit has the last word there.
QString MissingDisplay(const QProcessEnvironment &environment);
