#pragma once

#include "base/KeyboardLayout.h"

// The player's keyboard as the desktop maps it: the characters each key
// gives in the keyboard group now chosen, read from the X server's keyboard
// extension through the connection the toolkit already holds (one request
// and its answer). Without an X server (native Wayland, no display), US
// QWERTY.
KeyboardLayout DesktopKeyboardLayout();
