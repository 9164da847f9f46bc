#pragma once

#include "GameFolder.h"
#include "RecordingDialogs.h"

#include <functional>

// A whole game as the player starts it, in its own game folder: the five
// screens created, the home screen shown and the progress loaded. Boxes are
// recorded, not shown. Give the folder a save file first to start from it.
class GameSession
{
public:
    GameSession();
    ~GameSession();

    // Creates and opens the screens; call once the folder is prepared.
    void start();

    // Closes the home window as the player does and runs the event loop until
    // the game ends it. Gives the loop's exit code, or GameWentOn when the
    // game was still running half a second later.
    static constexpr int GameWentOn = -1;
    int closeHomeWindow();

    // Runs the action as soon as the event loop runs (a key the player
    // presses, say) and runs the loop until the game ends it. Gives its exit
    // code, or GameWentOn when the game was still running half a second later.
    int endBy(std::function<void()> action);

    // Tells the game to end as a signal or a logout does, after the given
    // time with the event loop running, and runs the loop until the game ends
    // it. Gives its exit code, or GameWentOn when the game still ran two
    // seconds after it was told.
    int endFromOutside(int afterMilliseconds = 0);

    // Puts a folder where the save file is, so that every save fails, and
    // takes it away again.
    void breakSaves();
    void mendSaves();

    GameFolder folder;
    RecordingDialogs dialogs;
};
