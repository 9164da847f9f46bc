#include "base/GameError.h"
#include "progress/GameHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>
#include <set>

// The history fuzzer (bench/fuzz_drill.sh builds it with the sanitizers):
// history files made of whole game lines, ended by any mix of CR and LF, with
// some lines damaged (a byte changed, cut short, junk between), some with a
// right checksum and figures no game has, and summaries of counts near the
// top of int. Each file is read through the game's own history, a game is
// recorded, and the file is read again.
//
//   fuzz_history FILES [SEED]
//
// Prints "files F lines L lost X counted-wrong C doubled D impossible-read I
// appended-lost A summed-wrong S" and fails unless X, C, D, I, A and S are 0:
//   lost           a whole line left as the game wrote it that was not read
//   counted-wrong  a file of which more or fewer games were read than it
//                  has whole lines
//   doubled        a game read more often than its line is in the file
//   impossible-read a line of impossible figures that was read
//   appended-lost  a game read before the append that was missing after it,
//                  or the appended game itself
//   summed-wrong   a difficulty's count of games other than its lines add up to

namespace {

QRandomGenerator dice;

int below(int n)
{
    return int(dice.bounded(quint32(n)));
}

GameRecord game(qint64 number)
{
    GameRecord record;
    record.endedAt = number;
    record.difficulty = DifficultyRules()[number % 3].difficulty;
    record.capitals = number % 2;
    record.figures.seconds = 90;
    record.figures.letterKeys = 100 + below(400);
    record.figures.rightKeys = below(record.figures.letterKeys + 1);
    record.figures.strings = below(record.figures.rightKeys + 1);
    if (record.figures.letterKeys > record.figures.rightKeys)
        record.figures.misses[below(TypingFigures::LetterCount)] = 1;
    // Half the games with their letters' figures too, some of them practice.
    if (number % 2 == 0) {
        TypingFigures &f = record.figures;
        f.aimed[below(TypingFigures::LetterCount)] = 1 + below(50);
        for (int letter = 0; letter < TypingFigures::LetterCount; ++letter) {
            if (f.misses[letter] > 0)
                f.typedInstead.push_back({letter, char16_t(0x20 + below(0x2E0)), f.misses[letter]});
        }
        if (f.rightKeys > 0) {
            const int letter = below(TypingFigures::LetterCount);
            f.paceMilliseconds[letter] = below(5000);
            f.paced[letter] = 1;
        }
        record.practice = number % 3 == 0;
    }
    return record;
}

// A game with a right checksum and figures no game can have.
GameRecord impossible(qint64 number)
{
    GameRecord record = game(number);
    switch (below(4)) {
    case 0:
        record.figures.letterKeys = record.figures.rightKeys = std::numeric_limits<int>::max() - below(5);
        break;
    case 1:
        record.figures.rightKeys = record.figures.letterKeys + 1;
        break;
    case 2:
        record.figures.seconds = 91 + below(1000);
        break;
    default:
        record.figures.strings = record.figures.rightKeys + 1;
        break;
    }
    return record;
}

QByteArray lineEnd()
{
    static const QByteArray ends[] = {"\r\n", "\r\n", "\r\n", "\n", "\r", "\r\r\n", "\n\r", "\r\n\r\n"};
    return ends[below(std::size(ends))];
}

struct Fuzzed
{
    QByteArray bytes;
    // The games whose lines stay whole, by number, each as often as it is in the file.
    std::multiset<qint64> whole;
    std::set<qint64> impossible;
    qint64 summaryGames[3] = {};
};

Fuzzed fuzzedFile(int lines)
{
    Fuzzed file;
    for (int i = 0; i < lines; ++i) {
        const int kind = below(20);
        const qint64 number = 1000 + i;
        if (kind == 0) {
            // A summary of a count near the top of int, or past it.
            const int d = below(3);
            GameSummary summary{.difficulty = DifficultyRules()[d].difficulty,
                                .games = std::numeric_limits<int>::max() - below(3) + below(2) * qint64(below(1000)),
                                .fastest = {.seconds = 90, .rightKeys = below(900)}};
            file.bytes += GameHistoryFormat::LineOf(summary).toLatin1() + lineEnd();
            file.summaryGames[d] += summary.games;
            continue;
        }
        if (kind == 1) {
            file.bytes += GameHistoryFormat::LineOf(impossible(number)).toLatin1() + lineEnd();
            file.impossible.insert(number);
            continue;
        }
        const GameRecord record = game(number);
        QByteArray line = GameHistoryFormat::LineOf(record).toLatin1();
        if (kind == 2) {
            line[below(int(line.size()))] ^= char(1 + below(255));
            // A checksum's letter turned into a capital still holds the same
            // checksum, of the same content: that line is whole.
            QString why;
            if (!line.contains('\r') && !line.contains('\n') && GameHistoryFormat::ReadGame(QString::fromLatin1(line), &why) == record)
                file.whole.insert(number);
        } else if (kind == 3) {
            line.truncate(below(int(line.size())));
        } else if (kind == 4) {
            file.bytes += QByteArray("\x00\x1a junk \xff", 10) + lineEnd();
            file.whole.insert(number);
        } else {
            file.whole.insert(number);
        }
        file.bytes += line + lineEnd();
    }
    // The last line may be cut after its CR, or have no end at all.
    if (below(3) == 0 && file.bytes.endsWith('\n'))
        file.bytes.chop(1);
    return file;
}

std::multiset<qint64> numbersRead(GameHistory &history)
{
    std::multiset<qint64> numbers;
    for (const GameRecord &record : history.games())
        numbers.insert(record.endedAt);
    return numbers;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const int files = QByteArray(argv[1]).toInt();
    dice.seed(argc > 2 ? QByteArray(argv[2]).toUInt() : 1);
    // The history tells each line it skips; thousands of them say nothing here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    long long lines = 0, lost = 0, doubled = 0, impossibleRead = 0, appendedLost = 0, summedWrong = 0, countedWrong = 0;
    for (int f = 0; f < files; ++f) {
        QTemporaryDir folder;
        const QString path = folder.filePath(HistoryFileName);
        const Fuzzed fuzzed = fuzzedFile(1 + below(f % 10 == 0 ? 1500 : 60));
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(fuzzed.bytes) != fuzzed.bytes.size())
                return 2;
        }
        lines += fuzzed.bytes.count('\n');

        GameHistory history(path);
        const std::multiset<qint64> read = numbersRead(history);
        for (const qint64 number : fuzzed.whole) {
            if (read.count(number) < fuzzed.whole.count(number))
                ++lost;
        }
        for (const qint64 number : read) {
            if (read.count(number) > fuzzed.whole.count(number))
                ++doubled;
            if (fuzzed.impossible.count(number))
                ++impossibleRead;
        }
        for (int d = 0; d < 3; ++d) {
            qint64 expected = fuzzed.summaryGames[d];
            for (const qint64 number : fuzzed.whole)
                expected += game(number).difficulty == DifficultyRules()[d].difficulty;
            if (history.BestsOf(DifficultyRules()[d].difficulty).games != expected)
                ++summedWrong;
        }
        if (read.size() != fuzzed.whole.size())
            ++countedWrong;

        const qint64 appended = 1;
        try {
            history.Record(game(appended));
        } catch (const GameError &) {
            ++appendedLost;
            continue;
        }
        GameHistory again(path);
        std::multiset<qint64> expected = read;
        expected.insert(appended);
        // Past MostGames the file is kept short: then only the counts are compared.
        const bool keptShort = read.size() + 1 > std::size_t(GameHistory::MostGames);
        if (!keptShort && numbersRead(again) != expected)
            ++appendedLost;
        qint64 before = 0, after = 0;
        for (const DifficultyRule &rule : DifficultyRules()) {
            before += history.BestsOf(rule.difficulty).games;
            after += again.BestsOf(rule.difficulty).games;
        }
        if (after != before)
            ++appendedLost;
    }
    std::printf("files %d lines %lld lost %lld counted-wrong %lld doubled %lld impossible-read %lld appended-lost %lld "
                "summed-wrong %lld\n",
                files, lines, lost, countedWrong, doubled, impossibleRead, appendedLost, summedWrong);
    return lost + countedWrong + doubled + impossibleRead + appendedLost + summedWrong == 0 ? 0 : 1;
}
