#pragma once

// Creates the five screens in their order, the home screen first (which
// writes a new save file where there is none). Throws GameError when a sound
// or the save file is missing or unwritable.
void CreateScreens();

// Destroys all five screens again, the last created first.
void DestroyScreens();
