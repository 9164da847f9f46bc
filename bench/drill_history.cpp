#include "PermissionBits.h"
#include "progress/GameHistory.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <optional>

// The recording half of the history drill (bench/history_drill.sh): records
// game after game through the game's own history until it is killed, and
// checks what a kill left.
//
//   drill_history record FOLDER [refusing]
//                                 says "recording", then records games
//                                 numbered on from the last kept one, and
//                                 prints each number once it is recorded;
//                                 "refusing": held to the folder's permission
//                                 bits, as a player's game is, so a folder
//                                 without write permission refuses new files
//                                 to root too
//   drill_history fill FOLDER N   records games until N are kept
//   drill_history check FOLDER    prints "games G kept K first F last L order O"
//                                 (G every game counted, summaries included;
//                                 order ok when the kept games are numbered
//                                 one after another)
//
// A game's number is its end time, so the games a kill may have lost show as
// a gap or a missing last number.

namespace {

GameRecord game(qint64 number)
{
    GameRecord record;
    record.endedAt = number;
    record.difficulty = DifficultyRules()[number % 3].difficulty;
    record.figures.seconds = 90;
    record.figures.letterKeys = 100 + number % 50;
    record.figures.rightKeys = 90 + number % 10;
    record.figures.strings = 20;
    record.figures.misses[number % 52] = 3;
    return record;
}

qint64 countOf(GameHistory &history)
{
    qint64 games = qint64(history.games().size());
    for (const GameSummary &summary : history.summaries())
        games += summary.games;
    return games;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    const QString what = QString::fromLocal8Bit(argv[1]);
    const QString option = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    std::optional<PermissionBits> asAPlayer;
    if (option == u"refusing")
        asAPlayer.emplace();
    GameHistory history(HistoryFileName);
    const std::vector<GameRecord> &games = history.games();
    if (what == u"fill") {
        for (qint64 next = games.empty() ? 1 : games.back().endedAt + 1; countOf(history) < option.toLongLong(); ++next)
            history.Record(game(next));
        return 0;
    }
    if (what == u"record") {
        qint64 next = games.empty() ? 1 : games.back().endedAt + 1;
        std::printf("recording\n");
        std::fflush(stdout);
        for (;; ++next) {
            history.Record(game(next));
            std::printf("%lld\n", static_cast<long long>(next));
            std::fflush(stdout);
        }
    }
    if (what == u"check") {
        bool inOrder = true;
        for (std::size_t i = 1; i < games.size(); ++i)
            inOrder = inOrder && games[i].endedAt == games[i - 1].endedAt + 1 && games[i] == game(games[i].endedAt);
        std::printf("games %lld kept %zu first %lld last %lld order %s\n", static_cast<long long>(countOf(history)), games.size(),
                    games.empty() ? 0LL : static_cast<long long>(games.front().endedAt),
                    games.empty() ? 0LL : static_cast<long long>(games.back().endedAt), inOrder ? "ok" : "broken");
        return 0;
    }
    return 2;
}
