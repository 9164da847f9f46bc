#pragma once

// On a GNOME desktop the toolkit takes the desktop's look from GTK, and GTK
// would show screen readers an accessible application of its own beside the
// game's, named after the program and with nothing in it: a screen reader's
// list of programs shows the game twice. GTK is asked to leave that out while
// the toolkit starts; the game's own screens are told as ever, and programs
// the game starts (the web browser) are told as they would be.
// Call it before the application is made. A player's own NO_AT_BRIDGE stays.
void LeaveOutGtkAccessibility();
