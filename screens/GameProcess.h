#pragma once

#include <memory>

class QuitRequests;

// What one run of the game (RunGame) makes for the whole process, and its one
// owner. Made, it sets what holds for every window: the windows' icon, the
// texts' language, the game's faces, the random numbers and the pixmap
// cache. Gone, it ends in order what the run made on the way: the screens and
// the progress (the last save written, the save writer ended, no ending left
// under way), the quit requests, the sound thread and its output, the work
// waiting for repaints (the announcer's news among it) and the drawings read.
// So a second run in the same process starts as the first did.
class GameProcess
{
public:
    GameProcess();
    ~GameProcess();

    GameProcess(const GameProcess &) = delete;
    GameProcess &operator=(const GameProcess &) = delete;

    // Signals, a logout and the application's own quit end the game in its
    // one way from now on (QuitGameWithoutAsking); call once the screens are
    // made.
    void takeQuitRequests();

private:
    std::unique_ptr<QuitRequests> m_quitRequests;
};
