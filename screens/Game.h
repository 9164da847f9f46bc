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

// Creates the player's progress and the five screens in their order and shows
// the home screen. Throws GameError when a sound is missing or the save file
// cannot be written or read.
void StartGame();

// The one way the game ends, whether the player closes the home window, the
// desktop session ends or the program is told to stop: an open tapping visit
// is banked, the progress saved, and the event loop told to end. When that
// save fails, the player is asked whether to quit all the same; "No" leaves
// every screen as it was.
void QuitGame();

// Frees the screens and the progress once the event loop has ended.
void DestroyScreens();
