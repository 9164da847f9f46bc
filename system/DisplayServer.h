#pragma once

#include <QByteArray>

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
