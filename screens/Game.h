#pragma once

// The game from its start to its end, and the five screens it holds. One of
// each runs in a program. A screen reaches another only through here: its
// handlers read the other screens' elements by their globals, Form1 to Form5,
// and no screen's unit includes another's.
#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_TapAliens.h"
#include "screens/Unit_Typing.h"

// Creates the player's progress and the five screens in their order, shows
// the home screen and starts the writer of saves. Throws GameError when a
// sound is missing or the save file cannot be written or read.
void StartGame();

// The game ends in one way, whoever asks: an open tapping visit is banked, the
// progress saved, and the event loop told to end, closing nothing.

// The player closed the home window. When the save fails, the error is shown
// and the player is asked whether to quit all the same; "No" leaves every
// screen as it was.
void QuitGame();

// The game is told to end from outside: a signal, or the desktop session
// ending. Nobody may be there to answer a box, so the save is tried once and a
// failure goes to standard error; the program then ends with exit code 1. It
// ends even while a box is open or the player is being asked.
void QuitGameWithoutAsking();

// Frees the screens and the progress once the event loop has ended, after
// the last save is written; no ending is under way after it. Does nothing
// more when called again.
void DestroyScreens();
