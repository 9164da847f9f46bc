#pragma once

#include "progress/GameRules.h"
#include "progress/KeyTotals.h"
#include "progress/TypingFigures.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One finished game as the history keeps it.
struct GameRecord
{
    qint64 endedAt = 0; // seconds since 1970, UTC
    Difficulty difficulty = Difficulty::Easy;
    bool capitals = false;
    // Whether the strings dealt more of the letters the player missed.
    bool practice = false;
    TypingFigures figures;

    friend bool operator==(const GameRecord &, const GameRecord &) = default;
};

// Older games of one difficulty folded into one line when the file is kept
// short: how many there were and their bests, so neither count nor best is
// ever lost.
struct GameSummary
{
    Difficulty difficulty = Difficulty::Easy;
    qint64 games = 0;
    // The best speed as its game's right letters and seconds, the best
    // accuracy as its game's right letters and letter keystrokes.
    TypingFigures fastest{};
    TypingFigures mostAccurate{};
    // Every letter's figures over the games folded in.
    KeyTotals keys{};

    friend bool operator==(const GameSummary &, const GameSummary &) = default;
};

// The bests of one difficulty over every game kept.
struct Bests
{
    qint64 games = 0;
    std::optional<double> charactersPerMinute{};
    std::optional<double> accuracy{};
};

// The record format: one line a game, each with its checksum, so a line cut
// short by a crash, or damaged, is told apart and skipped on its own.
//   game <ended at> <Easy|Medium|Hard> <capitals 0|1> <seconds> <letter keys> <right keys> <strings> <misses>
//        [<aimed> <typed instead> <pace> <practice 0|1>] *<crc32>
//   summary <Easy|Medium|Hard> <games> <right> <seconds> <right> <letter keys>
//        [<aimed> <misses> <typed instead> <pace>] *<crc32>
// <misses> and <aimed> are "-" or letters each followed by its count: "e3T1".
// <typed instead> is "-" or, for each kind of slip, the letter wanted, the
// character typed (a letter as itself, any other as ' and four hex digits)
// and its count: "er2e'00fc1". <pace> is "-" or letters each followed by
// milliseconds, "/" and the letters timed: "e1840/7". The bracketed fields
// are written only for a game or summary that has figures of its letters, so
// a line of a game without them is as the game wrote it before. A line ends
// in CR LF; any mix of CR and LF ends one when read. A line whose checksum
// holds but whose figures no game can have (more right keys than keys, more
// keys than MostKeysASecond a second, a game longer than GameSeconds) is
// skipped as a damaged one is.
namespace GameHistoryFormat {

QString LineOf(const GameRecord &record);
QString LineOf(const GameSummary &summary);
// Reads one line; empty with `why` set for a line that is damaged.
std::optional<GameRecord> ReadGame(const QString &line, QString *why);
std::optional<GameSummary> ReadSummary(const QString &line, QString *why);

} // namespace GameHistoryFormat

// The typing history of the game folder, in a file of its own. Each game is
// appended as one line and flushed to the disk before the call returns, so a
// crash or a power cut loses at most the game being written and never one
// before it. The file is read only when something first asks for it, and only
// a regular file (or a link to one) is read or written: a pipe, a device or a
// folder in its place is refused with a message, never waited on or read
// without end.
class GameHistory : public QObject
{
    Q_OBJECT

public:
    // Past this many game lines the file is rewritten as a whole with the
    // newest KeptGames games and the older ones folded into one summary line
    // per difficulty. The rewrite goes through a temporary file and a rename
    // alone, so a kill at any instant leaves either the old file or the new
    // one; where the folder refuses the temporary file, the file is not
    // rewritten and keeps growing, a line a game.
    static constexpr int MostGames = 1000;
    static constexpr int KeptGames = 500;
    // A file kept short is about 70 KB, some 300 KB with every letter's
    // figures (a game's line is a few hundred bytes, at most some 4 KB); one
    // that kept growing holds tens of thousands of games in this many bytes. A larger file is refused whole with a
    // message, never read in part.
    static constexpr qint64 MostBytes = 16 * 1024 * 1024;
    // Far more than any player types, even with a key held down.
    static constexpr int MostKeysASecond = 1000;

    explicit GameHistory(const QString &fileName, QObject *parent = nullptr);

    // Games in the order played, the oldest first; reads the file the first time.
    const std::vector<GameRecord> &games();
    const std::vector<GameSummary> &summaries();
    Bests BestsOf(Difficulty difficulty);

    // Why the file could not be read ("Cannot read TypingHistory.txt: it is
    // not a regular file"); empty when it was read, or there is none yet.
    QString unreadable();

    // Adds the game and writes it to the file. Throws GameError when the
    // file cannot be written; the game is still counted for this run.
    void Record(const GameRecord &record);

signals:
    void recorded();

private:
    void load();
    void readLines(const QByteArray &bytes);
    void append(const QString &line);
    // Folds all but the newest `kept` games into the summaries.
    void foldOldGames(std::size_t kept);
    void compact();

    QString m_fileName;
    bool m_loaded = false;
    QString m_unreadable;
    std::vector<GameRecord> m_games;
    std::vector<GameSummary> m_summaries;
};

// The typing history while the game runs.
extern GameHistory *TypingHistory;

// The history lives in this file of the game folder.
inline const QString HistoryFileName = QStringLiteral("TypingHistory.txt");
