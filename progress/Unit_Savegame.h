#pragma once

#include "progress/Progress.h"
#include "progress/SaveWriter.h"

#include <QString>
#include <QStringList>

#include <span>

// The player's progress lives in this file of the game folder.
inline const QString SavefileName = QStringLiteral("Savefile.txt");

// One line of the save file: a heading for a human reader, or one value of
// the progress in the form the file keeps it.
struct SavefileLine
{
    enum Form {
        Heading,
        // The text as the screens show it.
        AsShown,
        // "TRUE" or "FALSE"; anything but "FALSE" reads as on.
        OnUnlessFALSE,
        // "TRUE" or "FALSE"; only "TRUE" reads as on.
        OnOnlyIfTRUE,
        // The count before " coins per tap"; reads back as "1 coin per tap" for "1".
        CountOfCoinsPerTap,
        // The number after "Level "; must be a whole number of at least 1.
        NumberOfLevel,
    };

    Form form;
    Progress::Value value;
    QStringView heading;
};

// The fifteen lines of the file, in their order.
std::span<const SavefileLine> SavefileLayout();
// The number of the line, from 1, that keeps a value.
int SavefileLineOf(Progress::Value value);

QStringList SavefileLinesOf(const Progress &progress);
// Fills the progress from the lines; a missing line reads as empty. Throws
// GameError for a level that is not a whole number of at least 1.
void ApplySavefileLines(Progress &progress, const QStringList &lines);

// The fifteen lines a new player starts with.
QStringList DefaultSavefileLines();

// Removes what saves cut short by a crash or a power cut left beside the file.
void RemoveLeftoverSaves();

// Writes the default file when there is no save file yet.
void EnsureDefaultSavefile();

// Fills the player's progress from the file.
void LoadProgress();

// Saves are written by the game's writer, on a thread of its own, in the
// order they are asked for; each takes the progress as it stands when it is
// asked for. The writer lives from the start of the game to its end, which
// waits for its last write.
void StartSaves();
void EndSaves();
// The game's writer; nullptr before the game starts and after it ends.
SaveWriter *GameSaves();

// Rewrites the whole file from the player's progress, wherever it is called
// from, and returns once it is on disk. Throws GameError.
void SaveProgress();

// The same save for the hot path of typing: it returns at once, without
// waiting for the disk. A save asked for while one is written waits for it,
// and saves waiting together are written once, as the newest of them. A
// failure is told by the writer's failed() and taken by TakeFailedSave().
void SaveProgressInBackground();

// The error of a save of SaveProgressInBackground() that failed, once.
std::optional<GameError> TakeFailedSave();

// Returns once every save asked for so far has been written, or failed.
void WaitForSaves();
