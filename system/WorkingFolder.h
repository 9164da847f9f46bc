#pragma once

#include <QString>

// The game reads its sounds from its working folder and keeps its save file
// there. Which folder that is depends on how the game was started:
// - with a folder asked for on the command line: that folder;
// - installed, its sounds in the data folder beside its program folder
//   (../share/games/zephyrand from games/): the player's game folder;
// - from a build tree: the folder it was started in, as it is.
// The folder chosen is created when missing and gets the installed sounds it
// lacks; the player's own files there are never replaced.

// The folder of the installed sounds for a program in `programFolder`; empty
// when that program was not installed.
QString InstalledSoundsFolder(const QString &programFolder);

// ${XDG_DATA_HOME:-~/.local/share}/zephyrand
QString PlayersGameFolder();

// Creates `folder` when missing, copies in the sounds of `soundsFolder` (if
// any) that it lacks, and makes it the working folder. Throws a file error
// when any of that fails.
void EnterGameFolder(const QString &folder, const QString &soundsFolder);

// Chooses the working folder for this program by the rules above and enters
// it; `askedFolder` is empty when the command line asked for none.
void EnterWorkingFolder(const QString &askedFolder);
