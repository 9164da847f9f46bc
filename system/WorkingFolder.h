#pragma once

#include <QByteArray>
#include <QString>

// The game reads its sounds from its working folder and keeps its save file
// there. Which folder that is depends on how the game was started:
// - with a folder asked for on the command line: that folder;
// - installed, its sounds in the data folder beside its program folder
//   (../share/games/zephyrand from games/): the player's game folder;
// - from a build tree: the folder it was started in, as it is.
// The folder chosen is created when missing and gets the installed sounds it
// lacks; the player's own files there are never replaced.
//
// Game folders are named by their bytes as the system has them: a name that
// is not valid text still names the folder the player meant.

// The folder of the installed sounds for a program in `programFolder`; empty
// when that program was not installed.
QString InstalledSoundsFolder(const QString &programFolder);

// ${XDG_DATA_HOME:-~/.local/share}/zephyrand. A relative XDG_DATA_HOME counts
// as unset, and without HOME the home folder is the one the user database
// gives. Throws a file error when there is no home folder to be found.
QByteArray PlayersGameFolder();

// Creates `folder` when missing, makes it the working folder and copies in
// the sounds of `soundsFolder` (if any) that it lacks. The folders it creates
// are the user's alone. Throws a file error when any of that fails.
void EnterGameFolder(const QByteArray &folder, const QString &soundsFolder);

// Chooses the working folder for this program by the rules above and enters
// it; `askedFolder` is empty when the command line asked for none.
void EnterWorkingFolder(const QByteArray &askedFolder);
