#pragma once

#include <QByteArray>

// The game as the program runs it, in the given game folder: the process set
// up (GameProcess), the folder claimed for this one copy, the screens started
// and wired to the quit requests and to later launches, the event loop run,
// and everything the run made ended again. Needs the QApplication; gives the
// program's exit code. Runs again in the same process as it ran the first time.
int RunGame(const QByteArray &gameFolder);
