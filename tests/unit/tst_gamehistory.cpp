#include "progress/GameHistory.h"

#include "base/GameError.h"
#include "FileSystemObjects.h"
#include "PermissionBits.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include <sys/stat.h>
#include <unistd.h>

// The typing history keeps every finished game in a file of its own, one
// checked line each, and reads back what a crash or damage left.
class TestGameHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void linesReadBackAsWritten_data();
    void linesReadBackAsWritten();
    void linesOfEarlierGamesReadBesideNewOnes();
    void rewriteKeepsEveryLettersTotals();
    void gamesLastFromRunToRun();
    void tornLastLineIsSkippedAndTheNextGameStandsAlone();
    void damagedLinesAreSkippedWithAMessage_data();
    void damagedLinesAreSkippedWithAMessage();
    void longHistoryKeepsItsCountsAndBests();
    void bestsAreThoseOfTheirDifficulty();
    void unwritableHistoryRefusesTheGameWithAFileError();
    void lastLineEndedByAnyMixOfCrAndLfReadsWhole_data();
    void lastLineEndedByAnyMixOfCrAndLfReadsWhole();
    void onlyARegularFileIsReadOrWritten_data();
    void onlyARegularFileIsReadOrWritten();
    void countsAddUpPastTheRangeOfInt();
    void grownHistoryIsReadWholeAndCountedOnce();
    void historyPastItsSizeIsRefusedAndKept();
    void refusingFolderKeepsTheHistoryGrowingInsteadOfRewritingItInPlace();

private:
    QString path() const { return m_folder.filePath(HistoryFileName); }
    void writeFile(const QByteArray &bytes) const;

    // One folder serves the whole test object and is deleted with it, so it is init that keeps one
    // test's file from the next.
    QTemporaryDir m_folder;
};

namespace {

// Ninety seconds make speeds easy to work out: 150 right keys give 150 * 60 / 90 = 100 characters
// per minute. The default time is a constant, not the clock, so a record built again from the same
// arguments compares equal.
GameRecord game(int rightKeys, int letterKeys, Difficulty difficulty = Difficulty::Easy, qint64 endedAt = 1765800000)
{
    GameRecord record;
    record.endedAt = endedAt;
    record.difficulty = difficulty;
    record.figures.seconds = 90;
    record.figures.rightKeys = rightKeys;
    record.figures.letterKeys = letterKeys;
    record.figures.strings = rightKeys / 4;
    return record;
}

// LineOf gives the line without its ending, so CR LF is added here. Latin-1 keeps one byte per
// character, which lets tests cut or change a line by byte position.
QByteArray lineBytes(const GameRecord &record)
{
    return (GameHistoryFormat::LineOf(record) + QStringLiteral("\r\n")).toLatin1();
}

// A game with figures for its letters: e aimed at 40 times and missed 6,
// 4 of them as r and 2 as the German u with umlaut, a capital T timed.
GameRecord gameWithLetters(int rightKeys = 100, int letterKeys = 110, qint64 endedAt = 1765800000)
{
    GameRecord record = game(rightKeys, letterKeys, Difficulty::Easy, endedAt);
    TypingFigures &f = record.figures;
    const int e = TypingFigures::LetterIndex(u'e');
    const int t = TypingFigures::LetterIndex(u'T');
    f.aimed[e] = 40;
    f.aimed[t] = 12;
    f.misses[e] = 6;
    f.typedInstead = {{e, u'r', 4}, {e, u'\u00fc', 2}};
    f.paceMilliseconds[t] = 2400;
    f.paced[t] = 11;
    return record;
}

} // namespace

void TestGameHistory::init()
{
    QVERIFY(m_folder.isValid());
    // The result is ignored: before the first test there is no file to remove.
    QFile::remove(path());
}

void TestGameHistory::writeFile(const QByteArray &bytes) const
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void TestGameHistory::linesReadBackAsWritten_data()
{
    QTest::addColumn<GameRecord>("record");

    QTest::newRow("no keys") << game(0, 0);
    // Each miss is one of the keys that were not right.
    GameRecord missed = game(120, 140, Difficulty::Hard, 1);
    missed.capitals = true;
    missed.figures.misses[TypingFigures::LetterIndex(u'e')] = 7;
    missed.figures.misses[TypingFigures::LetterIndex(u'Q')] = 12;
    missed.figures.misses[TypingFigures::LetterIndex(u'z')] = 1;
    QTest::newRow("capitals and misses") << missed;
    QTest::newRow("only errors, Medium") << game(0, 44, Difficulty::Medium);
    QTest::newRow("every letter's figures") << gameWithLetters();
    GameRecord practice = game(10, 12);
    practice.practice = true;
    QTest::newRow("weak letters practised, nothing else") << practice;
    GameRecord slips = gameWithLetters();
    slips.figures.misses[0] = 4;
    slips.figures.typedInstead.push_back({0, u' ', 1});
    slips.figures.typedInstead.push_back({0, u'7', 1});
    slips.figures.typedInstead.push_back({0, u'\'', 1});
    slips.figures.typedInstead.push_back({0, u'\u0100', 1});
    QTest::newRow("a blank, a digit, a quote and a letter beyond Latin-1 typed instead") << slips;
}

// A game line read back gives the same game.
void TestGameHistory::linesReadBackAsWritten()
{
    QFETCH(GameRecord, record);
    QString why;
    const std::optional<GameRecord> read = GameHistoryFormat::ReadGame(GameHistoryFormat::LineOf(record), &why);
    QVERIFY2(read, qPrintable(why));
    QCOMPARE(*read, record);

    GameSummary summary{.difficulty = record.difficulty, .games = 480};
    summary.fastest = {.seconds = 90, .rightKeys = 400};
    summary.mostAccurate = {.letterKeys = 101, .rightKeys = 100};
    const std::optional<GameSummary> readSummary =
        GameHistoryFormat::ReadSummary(GameHistoryFormat::LineOf(summary), &why);
    QVERIFY2(readSummary, qPrintable(why));
    QCOMPARE(*readSummary, summary);

    summary.keys.add(record.figures);
    summary.keys.add(record.figures);
    const std::optional<GameSummary> readTotals = GameHistoryFormat::ReadSummary(GameHistoryFormat::LineOf(summary), &why);
    QVERIFY2(readTotals, qPrintable(why));
    QCOMPARE(*readTotals, summary);
}

// Lines as the game wrote them before it kept its letters' figures read as
// they always did, beside lines with them, and a game without such figures
// is written as it was then.
void TestGameHistory::linesOfEarlierGamesReadBesideNewOnes()
{
    const QByteArray earlierGame = "game 1765800000 Easy 0 90 120 100 25 e3T1 *85df45d5\r\n";
    const QByteArray earlierSummary = "summary Medium 480 400 90 100 101 *24a97de7\r\n";
    writeFile(earlierSummary + earlierGame + lineBytes(gameWithLetters(100, 110, 1765900000)));

    GameHistory history(path());
    QCOMPARE(history.games().size(), 2u);
    GameRecord earlier = game(100, 120, Difficulty::Easy, 1765800000);
    earlier.figures.strings = 25;
    earlier.figures.misses[TypingFigures::LetterIndex(u'e')] = 3;
    earlier.figures.misses[TypingFigures::LetterIndex(u'T')] = 1;
    QCOMPARE(history.games()[0], earlier);
    QCOMPARE(history.games()[1], gameWithLetters(100, 110, 1765900000));
    QCOMPARE(history.summaries().size(), 1u);
    QCOMPARE(history.summaries()[0].games, 480);
    QCOMPARE((GameHistoryFormat::LineOf(earlier) + "\r\n").toLatin1(), earlierGame);
    QCOMPARE((GameHistoryFormat::LineOf(history.summaries()[0]) + "\r\n").toLatin1(), earlierSummary);
    // An earlier game kept its misses, and tells no miss rate without the
    // times each letter was to be typed.
    KeyTotals totals;
    totals.add(history.games()[0].figures);
    QCOMPARE(totals.misses[TypingFigures::LetterIndex(u'e')], 3);
    QVERIFY(!totals.missRate(TypingFigures::LetterIndex(u'e')));
    KeyTotals newer;
    newer.add(history.games()[1].figures);
    QCOMPARE(newer.missRate(TypingFigures::LetterIndex(u'e')), 6 * 100.0 / 40);
}

// Past its limit the file folds its older games into summaries that keep
// every letter's figures: the totals over the file are those before.
void TestGameHistory::rewriteKeepsEveryLettersTotals()
{
    QByteArray lines;
    KeyTotals before;
    for (int i = 0; i < GameHistory::MostGames; ++i) {
        const GameRecord record = gameWithLetters(100, 110, i);
        before.add(record.figures);
        lines += lineBytes(record);
    }
    writeFile(lines);
    GameHistory history(path());
    const GameRecord last = gameWithLetters(90, 100, 99999);
    before.add(last.figures);
    history.Record(last);

    GameHistory next(path());
    QCOMPARE(next.games().size(), std::size_t(GameHistory::KeptGames));
    KeyTotals after;
    for (const GameSummary &summary : next.summaries())
        after.add(summary.keys);
    for (const GameRecord &record : next.games())
        after.add(record.figures);
    QCOMPARE(after, before);
    QCOMPARE(after.misses[TypingFigures::LetterIndex(u'e')], 6 * (GameHistory::MostGames + 1));
    const auto standIns = after.standInsFor(TypingFigures::LetterIndex(u'e'), 3);
    QCOMPARE(standIns.size(), 2u);
    QCOMPARE(standIns[0].first, u'r');
}

// Games recorded in one run are there, in their order, for the next.
void TestGameHistory::gamesLastFromRunToRun()
{
    {
        // The block destroys the first history before the second opens the file, as the end of a
        // run would.
        GameHistory history(path());
        QVERIFY(history.games().empty());
        history.Record(game(100, 110));
        history.Record(game(200, 210, Difficulty::Medium));
    }
    GameHistory history(path());
    // Recorded without asking for games() first, so Record itself has to leave the two earlier
    // lines in place.
    history.Record(game(300, 310, Difficulty::Hard));

    GameHistory next(path());
    const std::vector<GameRecord> expected{game(100, 110), game(200, 210, Difficulty::Medium),
                                           game(300, 310, Difficulty::Hard)};
    QCOMPARE(next.games(), expected);
}

// A game cut short while written is skipped; the games before it stay, and
// the next game is written on a line of its own.
void TestGameHistory::tornLastLineIsSkippedAndTheNextGameStandsAlone()
{
    const QByteArray torn = lineBytes(game(300, 310)).left(25);
    writeFile(lineBytes(game(100, 110)) + lineBytes(game(200, 210)) + torn);

    GameHistory history(path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("line 3 skipped: no checksum")));
    QCOMPARE(history.games().size(), 2u);
    history.Record(game(400, 410));

    GameHistory next(path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("line 3 skipped")));
    const std::vector<GameRecord> expected{game(100, 110), game(200, 210), game(400, 410)};
    QCOMPARE(next.games(), expected);
}

void TestGameHistory::damagedLinesAreSkippedWithAMessage_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("why");

    QByteArray flipped = lineBytes(game(123, 130));
    flipped[20] = flipped[20] == '1' ? '2' : '1';
    QTest::newRow("a changed figure") << flipped << "checksum does not match";
    QTest::newRow("words of another kind") << QByteArray("hello there\r\n") << "no checksum";
    QTest::newRow("binary bytes") << QByteArray("\x01\xff\xfe *zz\x80\r\n", 10) << "checksum does not match";
    QTest::newRow("an end of text and NULs") << QByteArray("\x1a\x00\x00\x1a\r\n", 6) << "no checksum";
    GameRecord impossible = game(130, 120);
    QTest::newRow("more right than typed") << lineBytes(impossible) << "out of its range";
    GameRecord noTime = game(0, 0);
    noTime.figures.seconds = 0;
    QTest::newRow("a game without seconds") << lineBytes(noTime) << "out of its range";
    GameRecord tooLong = game(100, 110);
    tooLong.figures.seconds = 91;
    QTest::newRow("a game longer than a game") << lineBytes(tooLong) << "out of its range";
    const int fastest = GameHistory::MostKeysASecond * 90;
    QTest::newRow("keys faster than any hand") << lineBytes(game(fastest + 1, fastest + 1)) << "out of its range";
    QTest::newRow("keys as fast as a hand can") << lineBytes(game(fastest, fastest)) << "";
    GameRecord strings = game(10, 10);
    strings.figures.strings = 11;
    QTest::newRow("more strings than right keys") << lineBytes(strings) << "out of its range";
    GameRecord misses = game(100, 110);
    misses.figures.misses[3] = 11;
    QTest::newRow("more misses than wrong keys") << lineBytes(misses) << "out of its range";
    misses.figures.misses[3] = 10;
    QTest::newRow("as many misses as wrong keys") << lineBytes(misses) << "";
    QTest::newRow("the summary of no games")
        << (GameHistoryFormat::LineOf(GameSummary{.games = 0, .fastest = {.seconds = 90, .rightKeys = 1}}) + "\r\n").toLatin1()
        << "out of its range";
    GameRecord standIns = gameWithLetters();
    standIns.figures.typedInstead[0].count = 5;
    QTest::newRow("more typed instead of a letter than its misses") << lineBytes(standIns) << "out of its range";
    standIns.figures.typedInstead[0].count = 4;
    QTest::newRow("as many typed instead of a letter as its misses") << lineBytes(standIns) << "";
    GameRecord slow = gameWithLetters();
    slow.figures.paceMilliseconds[0] = 92 * 1000 + 1;
    slow.figures.paced[0] = 1;
    QTest::newRow("more time between letters than the game lasted") << lineBytes(slow) << "out of its range";
    GameRecord aimed = gameWithLetters();
    aimed.figures.aimed[0] = 111;
    QTest::newRow("letters aimed at past the keys typed") << lineBytes(aimed) << "out of its range";
    QByteArray cut = lineBytes(gameWithLetters());
    cut.replace("e40T12", "e40T");
    QTest::newRow("a letter's count cut short") << cut << "checksum does not match";
    QTest::newRow("a summary's best faster than any hand")
        << (GameHistoryFormat::LineOf(GameSummary{.games = 3, .fastest = {.seconds = 90, .rightKeys = fastest + 1}})
            + "\r\n").toLatin1()
        << "out of its range";
}

// A damaged line, or one with figures no game can have, costs that line
// alone, named on standard error; a line at the edge of the possible counts.
void TestGameHistory::damagedLinesAreSkippedWithAMessage()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, why);
    writeFile(lineBytes(game(100, 110)) + line + lineBytes(game(200, 210)));

    GameHistory history(path());
    if (why.isEmpty()) {
        QCOMPARE(history.games().size() + history.summaries().size(), 3u);
        return;
    }
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("line 2 skipped: .*%1").arg(QRegularExpression::escape(why))));
    const std::vector<GameRecord> expected{game(100, 110), game(200, 210)};
    QCOMPARE(history.games(), expected);
    QCOMPARE(history.summaries().size(), 0u);
    QCOMPARE(history.BestsOf(Difficulty::Easy).games, 2LL);
}

// Past its limit the file keeps the newest games and folds the older ones
// into summaries: the number of games and the bests stay as they were.
void TestGameHistory::longHistoryKeepsItsCountsAndBests()
{
    QByteArray lines;
    for (int i = 0; i < GameHistory::MostGames; ++i)
        lines += lineBytes(game(100 + i % 7, 120, i % 2 ? Difficulty::Easy : Difficulty::Medium, i));
    // The fastest and the most accurate Easy games are among the oldest.
    lines = lineBytes(game(500, 600)) + lineBytes(game(90, 90)) + lines;
    writeFile(lines);

    GameHistory history(path());
    const Bests easyBefore = history.BestsOf(Difficulty::Easy);
    const Bests mediumBefore = history.BestsOf(Difficulty::Medium);
    history.Record(game(50, 100, Difficulty::Hard, 99999));

    GameHistory next(path());
    QCOMPARE(next.games().size(), std::size_t(GameHistory::KeptGames));
    QCOMPARE(next.games().back(), game(50, 100, Difficulty::Hard, 99999));
    QCOMPARE(next.summaries().size(), 2u);
    const Bests easy = next.BestsOf(Difficulty::Easy);
    QCOMPARE(easy.games, easyBefore.games);
    QCOMPARE(easy.charactersPerMinute, easyBefore.charactersPerMinute);
    QCOMPARE(easy.charactersPerMinute, 500 * 60.0 / 90);
    QCOMPARE(easy.accuracy, 100.0);
    QCOMPARE(next.BestsOf(Difficulty::Medium).games, mediumBefore.games);
    QCOMPARE(next.BestsOf(Difficulty::Medium).charactersPerMinute, mediumBefore.charactersPerMinute);
    QCOMPARE(next.BestsOf(Difficulty::Hard).games, 1LL);

    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), qsizetype(GameHistory::KeptGames + 2));
}

// A difficulty's bests come from its own games, each best from any game.
void TestGameHistory::bestsAreThoseOfTheirDifficulty()
{
    GameHistory history(path());
    QCOMPARE(history.BestsOf(Difficulty::Easy).games, 0LL);
    QVERIFY(!history.BestsOf(Difficulty::Easy).charactersPerMinute);
    history.Record(game(150, 200));
    history.Record(game(90, 90));
    history.Record(game(0, 0));
    history.Record(game(300, 300, Difficulty::Hard));

    const Bests easy = history.BestsOf(Difficulty::Easy);
    QCOMPARE(easy.games, 3LL);
    QCOMPARE(easy.charactersPerMinute, 100.0);
    QCOMPARE(easy.accuracy, 100.0);
    QCOMPARE(history.BestsOf(Difficulty::Medium).games, 0LL);
}

// A folder where the file should be refuses the write with a file error; the
// game still counts for the run.
void TestGameHistory::unwritableHistoryRefusesTheGameWithAFileError()
{
    QVERIFY(QDir(m_folder.path()).mkdir(HistoryFileName));
    GameHistory history(path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read")));
    QVERIFY_THROWS_EXCEPTION(GameError, history.Record(game(100, 110)));
    QCOMPARE(history.games().size(), 1u);
    // init removes a file, not a folder, so this one has to be taken away here.
    QVERIFY(QDir(m_folder.path()).rmdir(HistoryFileName));
}

// A last line whose write was cut after its CR, or ended by any mix of CR
// and LF, reads whole, and the next game is appended on a line of its own;
// after a lone CR only the LF is added, so the line ends as every other.
void TestGameHistory::lastLineEndedByAnyMixOfCrAndLfReadsWhole_data()
{
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<QByteArray>("endingAfterTheNextGame");

    QTest::newRow("CR") << QByteArray("\r") << QByteArray("\r\n");
    QTest::newRow("nothing") << QByteArray() << QByteArray("\r\n");
    QTest::newRow("CR CR") << QByteArray("\r\r") << QByteArray("\r\r\n");
    QTest::newRow("LF") << QByteArray("\n") << QByteArray("\n");
    QTest::newRow("LF CR") << QByteArray("\n\r") << QByteArray("\n\r\n");
    QTest::newRow("CR LF CR") << QByteArray("\r\n\r") << QByteArray("\r\n\r\n");
}

void TestGameHistory::lastLineEndedByAnyMixOfCrAndLfReadsWhole()
{
    QFETCH(QByteArray, ending);
    QFETCH(QByteArray, endingAfterTheNextGame);
    const QByteArray last = GameHistoryFormat::LineOf(game(200, 210)).toLatin1();
    writeFile(lineBytes(game(100, 110)) + last + ending);

    for (int game3 = 0; game3 < 3; ++game3) {
        GameHistory history(path());
        QCOMPARE(history.games().size(), std::size_t(2 + game3));
        history.Record(game(300 + game3, 310 + game3));
    }
    GameHistory next(path());
    const std::vector<GameRecord> expected{game(100, 110), game(200, 210), game(300, 310), game(301, 311),
                                           game(302, 312)};
    QCOMPARE(next.games(), expected);
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), lineBytes(game(100, 110)) + last + endingAfterTheNextGame + lineBytes(game(300, 310))
                                 + lineBytes(game(301, 311)) + lineBytes(game(302, 312)));
}

// Only a regular file, or a link to one, is read or written: anything else
// in the history's place is refused with a message naming the file, never
// waited on, read without end or replaced.
void TestGameHistory::onlyARegularFileIsReadOrWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("link to a file") << "link to a file" << "";
    QTest::newRow("link to nothing yet") << "link to nothing yet" << "";
    QTest::newRow("folder") << "folder" << "it is a folder";
    QTest::newRow("link to a folder") << "link to a folder" << "it is a folder";
    QTest::newRow("named pipe") << "named pipe" << "it is not a regular file";
    QTest::newRow("link to a named pipe") << "link to a named pipe" << "it is not a regular file";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << "it is not a regular file";
    QTest::newRow("link to /dev/null") << "link to /dev/null" << "it is not a regular file";
    QTest::newRow("socket") << "socket" << "it is not a regular file";
}

void TestGameHistory::onlyARegularFileIsReadOrWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString target = m_folder.filePath(QStringLiteral("target"));
    const QByteArray name = QFile::encodeName(kind.startsWith(u"link") ? target : path());
    QFile::remove(target);
    QDir(m_folder.path()).rmdir(QStringLiteral("target"));
    QDir(m_folder.path()).rmdir(HistoryFileName);

    if (kind == u"link to a file") {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lineBytes(game(100, 110)));
    } else if (kind.endsWith(u"folder")) {
        QCOMPARE(::mkdir(name.constData(), 0700), 0);
    } else if (kind.endsWith(u"named pipe")) {
        QVERIFY(MakeNamedPipe(QFile::decodeName(name)));
    } else if (kind == u"socket") {
        QVERIFY(MakeSocketFile(path()));
    }
    if (kind.startsWith(u"link to /dev/"))
        QVERIFY(QFile::link(kind.mid(8), path()));
    else if (kind.startsWith(u"link"))
        QVERIFY(QFile::link(target, path()));
    const mode_t before = KindOnDisk(path());
    const mode_t targetBefore = KindOnDisk(kind.startsWith(u"link to /dev/") ? kind.mid(8) : target);

    GameHistory history(path());
    if (reason.isEmpty()) {
        const std::size_t kept = history.games().size();
        QCOMPARE(history.unreadable(), QString());
        history.Record(game(200, 210));
        QCOMPARE(KindOnDisk(path()), mode_t(S_IFLNK));
        QCOMPARE(KindOnDisk(target), mode_t(S_IFREG));
        QCOMPARE(GameHistory(target).games().size(), kept + 1);
        return;
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read.*%1").arg(reason)));
    QCOMPARE(history.games().size(), 0u);
    QCOMPARE(history.unreadable(), QStringLiteral("Cannot read %1: %2").arg(path(), reason));
    try {
        history.Record(game(200, 210));
        QFAIL("the game was written");
    } catch (const GameError &error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot write %1: %2").arg(path(), reason));
        QCOMPARE(error.whereToLook(), FileWhereabouts(path()));
    }
    QCOMPARE(history.games().size(), 1u);
    QCOMPARE(KindOnDisk(path()), before);
    QCOMPARE(KindOnDisk(kind.startsWith(u"link to /dev/") ? kind.mid(8) : target), targetBefore);
    QFile::remove(path());
    QDir(m_folder.path()).rmdir(HistoryFileName);
}

// Counts near the top of int add up whole: two summaries of 2^31 - 1 games
// and a game are 2^32 - 1 games.
void TestGameHistory::countsAddUpPastTheRangeOfInt()
{
    const qint64 most = std::numeric_limits<int>::max();
    GameSummary summary{.games = most, .fastest = {.seconds = 90, .rightKeys = 300}};
    writeFile((GameHistoryFormat::LineOf(summary) + "\r\n" + GameHistoryFormat::LineOf(summary) + "\r\n").toLatin1()
              + lineBytes(game(100, 110)));
    GameHistory history(path());
    const Bests easy = history.BestsOf(Difficulty::Easy);
    QCOMPARE(easy.games, 2 * most + 1);
    QCOMPARE(easy.charactersPerMinute, 200.0);
}

// A history that kept growing (its folder refused the rewrite) is read whole:
// every game counted once, the newest as they were played.
void TestGameHistory::grownHistoryIsReadWholeAndCountedOnce()
{
    QByteArray lines;
    const int played = 5 * GameHistory::MostGames + 17;
    for (int i = 0; i < played; ++i)
        lines += lineBytes(game(100 + i % 50, 150, Difficulty::Easy, i));
    writeFile(lines);

    GameHistory history(path());
    QCOMPARE(history.BestsOf(Difficulty::Easy).games, qint64(played));
    QCOMPARE(history.BestsOf(Difficulty::Easy).charactersPerMinute, 149 * 60.0 / 90);
    QCOMPARE(history.games().back(), game(100 + (played - 1) % 50, 150, Difficulty::Easy, played - 1));
    QVERIFY(history.games().size() <= std::size_t(2 * GameHistory::MostGames));
}

// A file past any size the game writes is refused whole with a message,
// never read in part, and never rewritten: the next game is added to it.
void TestGameHistory::historyPastItsSizeIsRefusedAndKept()
{
    QByteArray line = lineBytes(game(100, 110));
    QByteArray lines;
    while (lines.size() <= GameHistory::MostBytes)
        lines += line;
    writeFile(lines);

    GameHistory history(path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read.*larger than 16 MiB")));
    QCOMPARE(history.BestsOf(Difficulty::Easy).games, 0LL);
    QVERIFY(history.unreadable().contains(QStringLiteral("larger than 16 MiB")));
    for (int i = 0; i <= GameHistory::MostGames; ++i)
        history.Record(game(200, 210));
    QCOMPARE(QFileInfo(path()).size(), lines.size() + (GameHistory::MostGames + 1) * lineBytes(game(200, 210)).size());
}

// Where the folder refuses the rewrite's temporary file, the history is not
// written over in place (a kill half-way would count games twice): it keeps
// every line and grows by the game, and the next start counts each once.
void TestGameHistory::refusingFolderKeepsTheHistoryGrowingInsteadOfRewritingItInPlace()
{
    QByteArray lines;
    for (int i = 0; i < GameHistory::MostGames; ++i)
        lines += lineBytes(game(100, 120, Difficulty::Medium, i));
    writeFile(lines);
    const QFile::Permissions readAndEnter = QFile::ReadOwner | QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(m_folder.path(), readAndEnter));
    {
        PermissionBits asAPlayer;
        GameHistory history(path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be kept short")));
        history.Record(game(50, 100, Difficulty::Medium, 99999));
        QCOMPARE(history.BestsOf(Difficulty::Medium).games, qint64(GameHistory::MostGames + 1));
    }
    QVERIFY(QFile::setPermissions(m_folder.path(), readAndEnter | QFile::WriteOwner));

    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), lines + lineBytes(game(50, 100, Difficulty::Medium, 99999)));
    GameHistory next(path());
    QCOMPARE(next.BestsOf(Difficulty::Medium).games, qint64(GameHistory::MostGames + 1));
}

QTEST_GUILESS_MAIN(TestGameHistory)
#include "tst_gamehistory.moc"
