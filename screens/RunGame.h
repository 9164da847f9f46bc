#pragma once

#include <QByteArray>

// The settings that hold for the whole process, each made here for its
// reason, once, before the first window: the windows' icon, the game's
// faces, the random numbers, the pixmap cache and the heap's arenas.
// RunGame makes them; whatever builds the screens without it may too.
void SetUpProcess();

// The two heaps the game's threads allocate from: the screens' thread's and
// the font settings' reading's, which every later thread shares. Set before
// the first thread starts (SetUpProcess sets it too).
void LimitHeaps();

// The game as the program runs it, in the given game folder: the process set
// up, the folder claimed for this one copy, the screens started and wired to
// the quit requests and to later launches, the event loop run, the screens
// freed. Needs the QApplication; gives the program's exit code.
int RunGame(const QByteArray &gameFolder);
