/*
 * Drives GameHistory and GameHistoryFormat through a real file in a temporary folder, which init
 * clears before each test function and data row. A test puts lines there through Record or as raw
 * bytes, then opens a GameHistory on the same path, often a second one, to see what a later run
 * would read. Records come from game and their bytes from lineBytes. Expected warnings are
 * announced before the call that reads the file, since Qt Test fails a test whose announced
 * message does not come.
 */
#include "progress/GameHistory.h"

#include "base/GameError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The typing history keeps every finished game in a file of its own, one
// checked line each, and reads back what a crash or damage left.
class TestGameHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void linesReadBackAsWritten_data();
    void linesReadBackAsWritten();
    void gamesLastFromRunToRun();
    void tornLastLineIsSkippedAndTheNextGameStandsAlone();
    void damagedLinesAreSkippedWithAMessage_data();
    void damagedLinesAreSkippedWithAMessage();
    void longHistoryKeepsItsCountsAndBests();
    void bestsAreThoseOfTheirDifficulty();
    void unwritableHistoryRefusesTheGameWithAFileError();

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
    GameRecord missed = game(120, 131, Difficulty::Hard, 1);
    missed.capitals = true;
    // The misses add up to 20 while letterKeys is just 11 above rightKeys; the line must read back
    // even so.
    missed.figures.misses[TypingFigures::LetterIndex(u'e')] = 7;
    missed.figures.misses[TypingFigures::LetterIndex(u'Q')] = 12;
    missed.figures.misses[TypingFigures::LetterIndex(u'z')] = 1;
    QTest::newRow("capitals and misses") << missed;
    QTest::newRow("only errors, Medium") << game(0, 44, Difficulty::Medium);
}

// A game line read back gives the same game.
void TestGameHistory::linesReadBackAsWritten()
{
    QFETCH(GameRecord, record);
    QString why;
    const std::optional<GameRecord> read = GameHistoryFormat::ReadGame(GameHistoryFormat::LineOf(record), &why);
    // A failed QVERIFY2 leaves the test with the reader's reason, so an empty result is not
    // dereferenced below.
    QVERIFY2(read, qPrintable(why));
    QCOMPARE(*read, record);

    GameSummary summary{.difficulty = record.difficulty, .games = 480};
    summary.fastest = {.seconds = 90, .rightKeys = 400};
    summary.mostAccurate = {.letterKeys = 101, .rightKeys = 100};
    const std::optional<GameSummary> readSummary =
        GameHistoryFormat::ReadSummary(GameHistoryFormat::LineOf(summary), &why);
    QVERIFY2(readSummary, qPrintable(why));
    QCOMPARE(*readSummary, summary);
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
    // Either branch puts a different digit there, so the line differs from the one its checksum
    // was made for.
    flipped[20] = flipped[20] == '1' ? '2' : '1';
    QTest::newRow("a changed figure") << flipped << "checksum does not match";
    QTest::newRow("words of another kind") << QByteArray("hello there\r\n") << "no checksum";
    QTest::newRow("binary bytes") << QByteArray("\x01\xff\xfe *zz\x80\r\n", 10) << "checksum does not match";
    // The length is given because a QByteArray built from a plain C string would end at the first
    // NUL.
    QTest::newRow("an end of text and NULs") << QByteArray("\x1a\x00\x00\x1a\r\n", 6) << "no checksum";
    // lineBytes gives this line a matching checksum, so it is the check of the figures, 130 right
    // out of 120 typed, that has to refuse it.
    GameRecord impossible = game(130, 120);
    QTest::newRow("more right than typed") << lineBytes(impossible) << "out of its range";
    // A game with no keys is valid, as linesReadBackAsWritten shows, so the zero seconds alone
    // make this one fail.
    GameRecord noTime = game(0, 0);
    noTime.figures.seconds = 0;
    QTest::newRow("a game without seconds") << lineBytes(noTime) << "out of its range";
}

// A damaged line costs that line alone, named on standard error.
void TestGameHistory::damagedLinesAreSkippedWithAMessage()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, why);
    writeFile(lineBytes(game(100, 110)) + line + lineBytes(game(200, 210)));

    GameHistory history(path());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("line 2 skipped: .*%1").arg(QRegularExpression::escape(why))));
    const std::vector<GameRecord> expected{game(100, 110), game(200, 210)};
    QCOMPARE(history.games(), expected);
}

// Past its limit the file keeps the newest games and folds the older ones
// into summaries: the number of games and the bests stay as they were.
void TestGameHistory::longHistoryKeepsItsCountsAndBests()
{
    // Even numbers make Medium games and odd ones Easy, with 100 to 106 right keys of 120. The two
    // games put in front bring the file to MostGames + 2 lines, so the next Record has to fold.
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
    // One summary each for Easy and Medium; the single Hard game is the newest, so it is kept as a
    // line and needs none.
    QCOMPARE(next.summaries().size(), 2u);
    const Bests easy = next.BestsOf(Difficulty::Easy);
    QCOMPARE(easy.games, easyBefore.games);
    QCOMPARE(easy.charactersPerMinute, easyBefore.charactersPerMinute);
    // The speed comes from the 500 of 600 game and the accuracy from the 90 of 90 one, so a
    // summary must carry its two bests separately.
    QCOMPARE(easy.charactersPerMinute, 500 * 60.0 / 90);
    QCOMPARE(easy.accuracy, 100.0);
    QCOMPARE(next.BestsOf(Difficulty::Medium).games, mediumBefore.games);
    QCOMPARE(next.BestsOf(Difficulty::Medium).charactersPerMinute, mediumBefore.charactersPerMinute);
    QCOMPARE(next.BestsOf(Difficulty::Hard).games, 1);

    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), qsizetype(GameHistory::KeptGames + 2));
}

// A difficulty's bests come from its own games, each best from any game.
void TestGameHistory::bestsAreThoseOfTheirDifficulty()
{
    GameHistory history(path());
    QCOMPARE(history.BestsOf(Difficulty::Easy).games, 0);
    QVERIFY(!history.BestsOf(Difficulty::Easy).charactersPerMinute);
    history.Record(game(150, 200));
    history.Record(game(90, 90));
    // A game without keys counts as played but has no accuracy to work out, as that would divide
    // by zero.
    history.Record(game(0, 0));
    history.Record(game(300, 300, Difficulty::Hard));

    const Bests easy = history.BestsOf(Difficulty::Easy);
    QCOMPARE(easy.games, 3);
    // 150 right keys in 90 seconds make 100 a minute, at 75 percent; the 90 of 90 game is slower
    // at 60 but fully accurate. The Hard game's 200 a minute must not show here.
    QCOMPARE(easy.charactersPerMinute, 100.0);
    QCOMPARE(easy.accuracy, 100.0);
    QCOMPARE(history.BestsOf(Difficulty::Medium).games, 0);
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

QTEST_GUILESS_MAIN(TestGameHistory)
#include "tst_gamehistory.moc"
