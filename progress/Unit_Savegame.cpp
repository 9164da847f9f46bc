/*
 * Turns the player's progress into the lines of the save file and back, and owns the writer that
 * puts them on disk. One table, Layout, drives both directions: saving walks it to build the
 * lines, loading walks it to hand each line back to the progress. Loading reads the file directly,
 * while saves go through the writer, which exists only between StartSaves() and EndSaves().
 */
#include "progress/Unit_Savegame.h"

#include "base/CodePageTextFile.h"
#include "base/GameError.h"
#include "base/IntText.h"
#include "progress/ProgressTexts.h"

#include <utility>

namespace {

using Line = SavefileLine;
using P = Progress;

// A row's position is its line in the file, so moving, adding or removing a row makes existing
// files read into the wrong values.
constexpr SavefileLine Layout[] = {
    {Line::AsShown, P::PlayerName, {}},
    {Line::AsShown, P::TotalCoins, {}},
    {Line::AsShown, P::TotalAliens, {}},
    {Line::Heading, {}, u"//Types of aliens amount:"},
    {Line::AsShown, P::StandardAlien, {}},
    {Line::AsShown, P::MutantStandardAlien, {}},
    {Line::AsShown, P::GiantAlien, {}},
    {Line::AsShown, P::MutantGiantAlien, {}},
    {Line::OnUnlessFALSE, P::CapitalLetters, {}},
    {Line::Heading, {}, u"//Coins per tap, Tapping Power Level:"},
    {Line::CountOfCoinsPerTap, P::CoinsPerTap, {}},
    {Line::NumberOfLevel, P::TappingPowerLevel, {}},
    {Line::Heading, {}, u"//Facebook Like, Twitter Follow:"},
    {Line::OnOnlyIfTRUE, P::FacebookBonusClaimed, {}},
    {Line::OnOnlyIfTRUE, P::TwitterBonusClaimed, {}},
};

QString lineOf(const Progress &progress, const SavefileLine &line)
{
    const QString text = progress.text(line.value);
    switch (line.form) {
    case Line::Heading:
        return line.heading.toString();
    case Line::AsShown:
    case Line::OnUnlessFALSE:
    case Line::OnOnlyIfTRUE:
        return text;
    case Line::CountOfCoinsPerTap:
        return BeforeFirstBlank(text);
    case Line::NumberOfLevel:
        return LevelNumber(text);
    }
    Q_UNREACHABLE();
}

// The stored level must be a number of at least 1 (a lower one would make
// the upgrade pay the player), or the start stops naming the file.
void checkLevel(const QString &level)
{
    int value = 0;
    try {
        value = StrToInt(level);
    } catch (const GameError &error) {
        // Kind and message stay as they were; only the save file's whereabouts are added.
        throw GameError(error.kind(), error.message(), FileWhereabouts(SavefileName));
    }
    if (value < 1)
        throw GameError(ErrorKind::Conversion, QStringLiteral("'%1' is not a valid tapping power level").arg(level),
                        FileWhereabouts(SavefileName));
}

// The reverse of lineOf(). A heading's text in the file is ignored, and the next save writes the
// one from Layout again. For a missing line, which arrives as empty text, OnUnlessFALSE turns its
// value on and OnOnlyIfTRUE turns it off.
void apply(Progress &progress, const SavefileLine &line, const QString &text)
{
    switch (line.form) {
    case Line::Heading:
        return;
    case Line::AsShown:
        return progress.setText(line.value, text);
    case Line::OnUnlessFALSE:
        return progress.setOn(line.value, text != FlagText(false));
    case Line::OnOnlyIfTRUE:
        return progress.setOn(line.value, text == FlagText(true));
    case Line::CountOfCoinsPerTap:
        return progress.setText(line.value, CoinsPerTapText(text));
    case Line::NumberOfLevel:
        checkLevel(text);
        return progress.setText(line.value, LevelText(text));
    }
}

} // namespace

std::span<const SavefileLine> SavefileLayout()
{
    return Layout;
}

// The value must have a row in Layout, as the end of the loop is marked unreachable. Headings are
// skipped because their value is a mere filler that could equal a real one. TappingPowerLevel, at
// index 11, gives 12.
int SavefileLineOf(Progress::Value value)
{
    for (std::size_t i = 0; i < std::size(Layout); ++i) {
        if (Layout[i].form != Line::Heading && Layout[i].value == value)
            return int(i) + 1;
    }
    Q_UNREACHABLE();
}

QStringList SavefileLinesOf(const Progress &progress)
{
    QStringList lines;
    for (const SavefileLine &line : Layout)
        lines.append(lineOf(progress, line));
    return lines;
}

void ApplySavefileLines(Progress &progress, const QStringList &lines)
{
    // The level is checked first, so a bad file changes nothing.
    checkLevel(lines.value(SavefileLineOf(Progress::TappingPowerLevel) - 1));
    for (std::size_t i = 0; i < std::size(Layout); ++i)
        apply(progress, Layout[i], lines.value(qsizetype(i)));
}

QStringList DefaultSavefileLines()
{
    return SavefileLinesOf(Progress());
}

void RemoveLeftoverSaves()
{
    CodePageTextFile::RemoveLeftovers(SavefileName);
}

void EnsureDefaultSavefile()
{
    if (!CodePageTextFile::Exists(SavefileName))
        CodePageTextFile::WriteLines(SavefileName, DefaultSavefileLines());
}

// GameProgress must exist already. The file is read whole before the first value changes, so a
// failed read leaves the progress alone.
void LoadProgress()
{
    ApplySavefileLines(*GameProgress, CodePageTextFile::ReadLines(SavefileName));
}

namespace {

SaveWriter *gameSaves = nullptr;

} // namespace

void StartSaves()
{
    Q_ASSERT(!gameSaves);
    gameSaves = new SaveWriter(SavefileName);
}

void EndSaves()
{
    // The pointer is cleared before the writer is destroyed, so GameSaves() already gives nullptr
    // during its last writes, and a second call deletes nothing.
    delete std::exchange(gameSaves, nullptr);
}

SaveWriter *GameSaves()
{
    return gameSaves;
}

void SaveProgress()
{
    gameSaves->write(SavefileLinesOf(*GameProgress));
}

void SaveProgressInBackground()
{
    // The lines are built here, on the caller's thread, so the writer is handed finished text and
    // later changes to the progress cannot mix into this save.
    gameSaves->writeLater(SavefileLinesOf(*GameProgress));
}

std::optional<GameError> TakeFailedSave()
{
    if (!gameSaves)
        return std::nullopt;
    return gameSaves->takeFailure();
}

void WaitForSaves()
{
    if (gameSaves)
        gameSaves->waitForWrites();
}
