#pragma once

#include "GameFolder.h"
#include "RecordingDialogs.h"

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

    GameFolder folder;
    RecordingDialogs dialogs;
};
