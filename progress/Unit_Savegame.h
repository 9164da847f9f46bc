#pragma once

#include <QString>
#include <QStringList>

// The player's progress lives in this file of the working directory.
inline const QString SavefileName = QStringLiteral("Savefile.txt");

// The fifteen lines a new player starts with.
QStringList DefaultSavefileLines();

// Writes the default file when there is no save file yet.
void EnsureDefaultSavefile();

// Fills the progress texts of the home screen and both shops from the file.
void LoadProgress();

// Rewrites the whole file from the progress texts, wherever it is called from.
void SaveProgress();
