#include "FileSystemObjects.h"
#include "GameSession.h"
#include "RecordingSoundModule.h"

#include "progress/GameHistory.h"
#include "windows/Handler.h"
#include "widgets/Announcer.h"
#include "widgets/OnScreenKeyboard.h"
#include "widgets/ProgressChart.h"
#include "widgets/TypingLineEdit.h"
#include "widgets/Contrast.h"
#include "widgets/ToggleSwitch.h"
#include "screens/GameFigures.h"
#include "screens/StatisticsPage.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_Typing.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <numeric>
#include <memory>

#include <sys/stat.h>

// The player's typing figures: counted from the keys of a game, shown under
// the typing screen's entry, kept in the history and shown on the home
// screen's Statistics tab.
class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void gameShowsItsFiguresAndKeepsThem();
    void mistakeIsMarkedWhereItIsUntilMended();
    void slipIsToldAsTypedForWanted_data();
    void slipIsToldAsTypedForWanted();
    void wrongColourReadsOnTheEntry_data();
    void wrongColourReadsOnTheEntry();
    void figuresTakeOnlyTheEmptyPlaceUnderTheEntry();
    void statisticsTabIsMadeWhenFirstShown();
    void emptyHistorySaysSo();
    void unreadableHistoryIsToldOnTheTab_data();
    void unreadableHistoryIsToldOnTheTab();
    void statisticsShowBestsAndTheLastGames();
    void statisticsFollowEachGameEnded();
    void chartKnowsEachGamesDifficultyAndDay();
    void eachDifficultyIsDrawnItsOwnWay();
    void lastGameSaysWhenItPractisedWeakLetters_data();
    void lastGameSaysWhenItPractisedWeakLetters();
    void keysAreColouredByTheirMissesOrTheirSpeed_data();
    void keysAreColouredByTheirMissesOrTheirSpeed();
    void chartDatesEachDaysFirstGameAsRoomAllows_data();
    void chartDatesEachDaysFirstGameAsRoomAllows();

private:
    void start(const QByteArray &history = {});
    static void tick(int count = 1);
    static void typeKeys(const QString &keys);
    static void openStatistics();

    std::unique_ptr<RecordingSoundModule> m_sounds;
    std::unique_ptr<GameSession> m_session;
};

namespace {

QByteArray historyLine(int seconds, int letterKeys, int rightKeys, Difficulty difficulty = Difficulty::Easy,
                       const QString &missed = {})
{
    GameRecord record;
    record.difficulty = difficulty;
    record.figures.seconds = seconds;
    record.figures.letterKeys = letterKeys;
    record.figures.rightKeys = rightKeys;
    for (const QChar letter : missed)
        ++record.figures.misses[TypingFigures::LetterIndex(letter)];
    return (GameHistoryFormat::LineOf(record) + QStringLiteral("\r\n")).toLatin1();
}

// A game with figures for its keys: e (AD03 on the keyboard) to type 40
// times, 10 of them missed, 6 as r, 3 as w, 1 as a blank, 400 ms on average;
// the capital T 50 times, none missed, 100 ms; q 10 times, 1 missed, 500 ms.
QByteArray keysGame(qint64 endedAt)
{
    GameRecord record;
    record.endedAt = endedAt;
    TypingFigures &f = record.figures;
    f.seconds = 90;
    f.letterKeys = 100;
    f.rightKeys = 89;
    f.strings = 10;
    const int e = TypingFigures::LetterIndex(u'e');
    const int t = TypingFigures::LetterIndex(u'T');
    const int q = TypingFigures::LetterIndex(u'q');
    f.aimed[e] = 40;
    f.misses[e] = 10;
    f.typedInstead = {{e, u'w', 3}, {e, u'r', 6}, {e, u' ', 1}};
    f.aimed[t] = 50;
    f.aimed[q] = 10;
    f.misses[q] = 1;
    f.paceMilliseconds = {};
    f.paceMilliseconds[e] = 4000;
    f.paced[e] = 10;
    f.paceMilliseconds[t] = 1000;
    f.paced[t] = 10;
    f.paceMilliseconds[q] = 2500;
    f.paced[q] = 5;
    return (GameHistoryFormat::LineOf(record) + QStringLiteral("\r\n")).toLatin1();
}

} // namespace

void TestStatistics::cleanup()
{
    m_session.reset();
    m_sounds.reset();
}

void TestStatistics::start(const QByteArray &history)
{
    m_sounds = std::make_unique<RecordingSoundModule>();
    m_session = std::make_unique<GameSession>();
    if (!history.isEmpty()) {
        QFile file(m_session->folder.filePath(HistoryFileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(history);
    }
    m_session->start();
}

void TestStatistics::tick(int count)
{
    for (int i = 0; i < count; ++i)
        RunHandler([] { Form2->Timer1Timer(); });
}

// Keys as the entry takes them: '<' is Backspace.
void TestStatistics::typeKeys(const QString &keys)
{
    for (const QChar key : keys) {
        if (key == u'<')
            QTest::keyClick(Form2->WordEdit, Qt::Key_Backspace);
        else
            QTest::keyClick(Form2->WordEdit, key.toLatin1());
    }
}

void TestStatistics::openStatistics()
{
    Form1->TabControl1->setCurrentIndex(Form1->TabControl1->count() - 1);
}

// A game of known keys shows its running figures at the clock's ticks, its
// result at the end against the best before it, and is kept in the history.
void TestStatistics::gameShowsItsFiguresAndKeepsThem()
{
    start(historyLine(90, 10, 9) + historyLine(90, 5, 5));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    GameFigures *figures = Form2->Figures;
    QCOMPARE(figures->Speed->text(), QStringLiteral("Speed: 0 characters a minute (0 words)"));
    QCOMPARE(figures->Accuracy->text(), QStringLiteral("Accuracy: –"));

    int right = 0;
    QStringList words;
    for (const QString &wrong : {QStringLiteral("1<"), QString(), QStringLiteral("9<")}) {
        const QString word = Form2->WordLabel->text();
        words << word;
        typeKeys(wrong + word);
        right += word.size();
    }
    QCOMPARE(figures->figures().strings, 3);
    // The figures wait for the clock.
    QCOMPARE(figures->Accuracy->text(), QStringLiteral("Accuracy: –"));
    tick(30);
    const long accuracy = std::lround(right * 100.0 / (right + 2));
    QCOMPARE(figures->Speed->text(),
             QStringLiteral("Speed: %1 characters a minute (%2 words)")
                 .arg(std::lround(right * 2.0))
                 .arg(std::lround(right * 2.0 / 5)));
    QCOMPARE(figures->Accuracy->text(), QStringLiteral("Accuracy: %1%").arg(accuracy));

    tick(60);
    QCOMPARE(m_session->dialogs.messages.last(), QStringLiteral("Congratulations! You earned 8 coins."));
    const long speed = std::lround(right * 60.0 / 90);
    QCOMPARE(figures->Result->text(),
             QStringLiteral("This game: %1 characters a minute (%2 words), %3% right, 3 strings.")
                 .arg(speed)
                 .arg(std::lround(right * 12.0 / 90))
                 .arg(accuracy));
    QCOMPARE(figures->Comparison->text(), QStringLiteral("A new best speed on Easy!"));

    GameHistory kept(m_session->folder.filePath(HistoryFileName));
    QCOMPARE(kept.games().size(), 3u);
    const TypingFigures &last = kept.games().back().figures;
    QCOMPARE(last.seconds, 90);
    QCOMPARE(last.letterKeys, right + 2);
    QCOMPARE(last.rightKeys, right);
    QCOMPARE(last.strings, 3);
    // Every letter's figures: each key was aimed at a letter of its string,
    // the two slips kept as typed for the string's first letter, and every
    // right letter but each string's first timed.
    QCOMPARE(std::accumulate(last.aimed.begin(), last.aimed.end(), 0), right + 2);
    for (const QChar letter : words.join(QString()))
        QVERIFY(last.aimed[TypingFigures::LetterIndex(letter)] > 0);
    const std::vector<TypingFigures::StandIn> slips{
        {TypingFigures::LetterIndex(words[0][0]), u'1', 1}, {TypingFigures::LetterIndex(words[2][0]), u'9', 1}};
    QCOMPARE(last.typedInstead, slips);
    QCOMPARE(std::accumulate(last.paced.begin(), last.paced.end(), 0), right - 3);
    QCOMPARE(kept.games().back().practice, false);
}

// From the first wrong letter on the entry is marked, the letters before it
// as they were; a screen reader hears what was typed for what, once for each
// wrong letter; the string's next letter stays the one to type; mending the
// mistake takes the mark away.
void TestStatistics::mistakeIsMarkedWhereItIsUntilMended()
{
    start();
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    TypingLineEdit *entry = Form2->WordEdit;
    const QString word = Form2->WordLabel->text();
    QSignalSpy told(Form2->findChild<Announcer *>(), &Announcer::announced);
    QCOMPARE(Form2->WordLabel->nextLetter(), 0);

    // The news is told once the key's repaint is made.
    typeKeys(word.left(2));
    QCOMPARE(entry->mistakeFrom(), -1);
    QCOMPARE(Form2->WordLabel->nextLetter(), 2);
    QTest::qWait(50);
    QCOMPARE(told.count(), 0);
    typeKeys(QStringLiteral("1"));
    QCOMPARE(entry->mistakeFrom(), 2);
    QCOMPARE(Form2->WordLabel->nextLetter(), 2);
    QTRY_COMPARE(told.count(), 1);
    QCOMPARE(told.last().at(0).toString(), QStringLiteral("1 for %1").arg(SpeltOut(word.mid(2, 1))));
    typeKeys(QStringLiteral("2"));
    QCOMPARE(entry->mistakeFrom(), 2);
    QTRY_COMPARE(told.count(), 2);
    // Medium strings have five or six letters: the fourth is wanted still.
    QCOMPARE(told.last().at(0).toString(), QStringLiteral("2 for %1").arg(SpeltOut(word.mid(3, 1))));
    typeKeys(QStringLiteral("<<"));
    QCOMPARE(entry->mistakeFrom(), -1);
    QCOMPARE(Form2->WordLabel->nextLetter(), 2);
    QTest::qWait(50);
    QCOMPARE(told.count(), 2);
    typeKeys(word.mid(2));
    QCOMPARE(Form2->Coins->text(), QStringLiteral("8"));
    QCOMPARE(Form2->Figures->figures().errors(), 2);
    QCOMPARE(Form2->WordLabel->nextLetter(), 0);
}

// A screen reader's news names the letter typed and the one wanted, capitals
// called so, a blank by its name, and a letter past the string's end as one
// too many.
void TestStatistics::slipIsToldAsTypedForWanted_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("news");

    QTest::newRow("small for small") << "abc" << "s" << "s for a";
    QTest::newRow("capital for small") << "abc" << "A" << "capital A for a";
    QTest::newRow("small for capital") << "Abc" << "a" << "a for capital A";
    QTest::newRow("blank") << "abc" << "a " << "space for b";
    QTest::newRow("after an earlier slip") << "abc" << "xy" << "y for b";
    QTest::newRow("past the end") << "abc" << "abcd" << "d, one too many";
    QTest::newRow("right letters") << "abc" << "ab" << "";
}

void TestStatistics::slipIsToldAsTypedForWanted()
{
    QFETCH(QString, word);
    QFETCH(QString, typed);
    QFETCH(QString, news);

    TypingLineEdit entry;
    GameFigures figures(&entry);
    QString told;
    for (const QChar letter : typed) {
        entry.insert(QString(letter));
        told = figures.EntryTyped(word);
    }
    QCOMPARE(told, news);
}

// The red of a mistake meets WCAG AA's contrast on the entry's own
// background, under the desktop's palette and under a dark one.
void TestStatistics::wrongColourReadsOnTheEntry_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("default palette") << false;
    QTest::newRow("dark palette") << true;
}

void TestStatistics::wrongColourReadsOnTheEntry()
{
    QFETCH(bool, dark);
    start();
    TypingLineEdit *entry = Form2->WordEdit;
    if (dark) {
        QPalette palette = entry->palette();
        palette.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
        palette.setColor(QPalette::Text, QColor(0xEF, 0xF0, 0xF1));
        entry->setPalette(palette);
    }
    const QColor background = entry->palette().color(QPalette::Base);
    const double ratio = ContrastRatio(entry->mistakeColour(), background);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(ratio)));
}

// The figures lie below the entry, which stays where it was laid out.
void TestStatistics::figuresTakeOnlyTheEmptyPlaceUnderTheEntry()
{
    start();
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const QRect entry = Form2->WordEdit->geometry();
    const QRect word = Form2->WordLabel->parentWidget()->geometry();
    QCOMPARE(entry.top(), word.bottom() + 1 + 5);
    QCOMPARE(entry.height(), 35);
    QVERIFY(Form2->Figures->geometry().top() > entry.bottom());
    QVERIFY(Form2->Figures->geometry().bottom() < Form2->height());
}

// Nothing of the Statistics tab is made, nor the history read, before the
// player opens it.
void TestStatistics::statisticsTabIsMadeWhenFirstShown()
{
    start(historyLine(90, 10, 9));
    QCOMPARE(Form1->TabControl1->tabText(3), QStringLiteral("Statistics"));
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QCOMPARE(Form1->Statistics, nullptr);
    // The file goes before the tab is opened: what it shows was read then.
    QVERIFY(QFile::remove(m_session->folder.filePath(HistoryFileName)));
    openStatistics();
    QVERIFY(Form1->Statistics);
    QCOMPARE(Form1->Statistics->Games->text(), QStringLiteral("No games played yet. Finish a 90-second game and "
                                                               "your speed and accuracy show here."));
}

// An empty history says so in words, and draws no chart.
void TestStatistics::emptyHistorySaysSo()
{
    start();
    openStatistics();
    StatisticsPage *page = Form1->Statistics;
    QVERIFY(page->Games->text().startsWith(QStringLiteral("No games played yet.")));
    QCOMPARE(page->Chart->isVisible(), false);
    QCOMPARE(page->MissedMost->text(), QString());
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(page->DifficultyGames[row]->text(), QStringLiteral("0"));
        QCOMPARE(page->BestSpeed[row]->text(), QStringLiteral("–"));
    }
    QCOMPARE(page->BestAccuracy[0]->accessibleName(), QStringLiteral("Best accuracy on Easy: –"));
}

// Anything but a regular file in the history's place is told on the
// Statistics tab in words, at once (a pipe is never waited on), and the
// game's end says why it could not be kept; the game still shows.
void TestStatistics::unreadableHistoryIsToldOnTheTab_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("named pipe") << "named pipe" << "it is not a regular file";
    QTest::newRow("device") << "device" << "it is not a regular file";
    QTest::newRow("folder") << "folder" << "it is a folder";
}

void TestStatistics::unreadableHistoryIsToldOnTheTab()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    m_sounds = std::make_unique<RecordingSoundModule>();
    m_session = std::make_unique<GameSession>();
    const QByteArray name = QFile::encodeName(m_session->folder.filePath(HistoryFileName));
    if (kind == u"named pipe")
        QVERIFY(MakeNamedPipe(QFile::decodeName(name)));
    else if (kind == u"device")
        QVERIFY(MakeDevice(QFile::decodeName(name), 5));
    else
        QCOMPARE(::mkdir(name.constData(), 0700), 0);
    m_session->start();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read")));
    openStatistics();
    StatisticsPage *page = Form1->Statistics;
    QVERIFY(page);
    QCOMPARE(page->HistoryProblem->isVisibleTo(page), true);
    QCOMPARE(page->HistoryProblem->text(),
             QStringLiteral("The games played before this start cannot be shown: Cannot read TypingHistory.txt: %1.").arg(reason));

    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    typeKeys(Form2->WordLabel->text());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("could not be added to the history: Cannot write "
                                                           "TypingHistory.txt: %1").arg(reason)));
    tick(90);
    QCOMPARE(Form2->Figures->Comparison->text(), QStringLiteral("This game could not be added to your history."));
    QCOMPARE(m_session->dialogs.errors, QStringList());
    QCOMPARE(page->Games->text(), QStringLiteral("Games played: 1"));
    struct stat info{};
    QCOMPARE(::lstat(name.constData(), &info), 0);
    QCOMPARE(info.st_mode & S_IFMT, kind == u"named pipe" ? mode_t(S_IFIFO) : kind == u"device" ? mode_t(S_IFCHR) : mode_t(S_IFDIR));
}

// The bests of each difficulty, the number of games, and the chart of the
// last 50 games with a summary a screen reader reads.
void TestStatistics::statisticsShowBestsAndTheLastGames()
{
    QByteArray history;
    history += historyLine(90, 300, 240, Difficulty::Hard); // the fastest, 160 a minute, but not in the chart
    for (int i = 0; i < 60; ++i)
        history += historyLine(90, 100, 60 + i % 10, Difficulty::Easy, i < 10 ? QStringLiteral("zzzzz") : QStringLiteral("eeT"));
    history += historyLine(90, 50, 50, Difficulty::Medium);
    start(history);
    openStatistics();
    StatisticsPage *page = Form1->Statistics;
    QVERIFY(QTest::qWaitForWindowExposed(Form1));

    QCOMPARE(page->Games->text(), QStringLiteral("Games played: 62"));
    QCOMPARE(page->DifficultyGames[0]->text(), QStringLiteral("60"));
    QCOMPARE(page->BestSpeed[0]->text(), QStringLiteral("46 a minute"));
    QCOMPARE(page->BestSpeed[0]->accessibleName(), QStringLiteral("Best speed on Easy: 46 a minute"));
    QCOMPARE(page->BestAccuracy[0]->text(), QStringLiteral("69%"));
    QCOMPARE(page->BestAccuracy[1]->text(), QStringLiteral("100%"));
    QCOMPARE(page->BestSpeed[2]->text(), QStringLiteral("160 a minute"));
    QCOMPARE(page->LastGame->text(), QStringLiteral("Last game (Medium): 33 characters a minute (7 words), 100% right."));

    // The misses of games older than the chart's do not count.
    QCOMPARE(page->MissedMost->text(), QStringLiteral("Missed most in your last 50 games: e, T."));
    QCOMPARE(page->Chart->isVisible(), true);
    QCOMPARE(page->Chart->games().size(), std::size_t(StatisticsPage::ChartGames));
    QCOMPARE(page->Chart->games().back().speed, 50 * 60.0 / 90);
    QCOMPARE(page->ChartCaption->text(), QStringLiteral("Your last 50 games, the newest on the right:"));
    QCOMPARE(page->Chart->accessibleDescription(),
             QStringLiteral("Last 50 games. Speed from 33 to 46 characters a minute, 41 in the first of them and 33 "
                            "in the last. Accuracy from 60% to 100%, 100% in the last game typed. Played on %1: 49 on "
                            "Easy, 1 on Medium.")
                 .arg(ProgressChart::DayText(QDateTime::fromSecsSinceEpoch(0).date())));
    QVERIFY(!page->Chart->grab().isNull());
}

// A game ended while the tab is made shows on it at once.
void TestStatistics::statisticsFollowEachGameEnded()
{
    start();
    openStatistics();
    QTest::mouseClick(Form1->Button3, Qt::LeftButton);
    typeKeys(Form2->WordLabel->text());
    tick(90);
    StatisticsPage *page = Form1->Statistics;
    QCOMPARE(page->Games->text(), QStringLiteral("Games played: 1"));
    QCOMPARE(page->DifficultyGames[2]->text(), QStringLiteral("1"));
    QCOMPARE(page->Chart->games().size(), 1u);
}

// The chart's games carry their difficulty and the day they were played,
// the days dated under its axis once each, and its key names the
// difficulties.
void TestStatistics::chartKnowsEachGamesDifficultyAndDay()
{
    const qint64 noon = QDateTime(QDate(2027, 1, 1), QTime(12, 0)).toSecsSinceEpoch();
    const std::pair<Difficulty, int> games[] = {
        {Difficulty::Easy, 0}, {Difficulty::Medium, 0}, {Difficulty::Hard, 1}, {Difficulty::Easy, 2}};
    QByteArray history;
    for (const auto &[difficulty, day] : games) {
        GameRecord record;
        record.difficulty = difficulty;
        record.endedAt = noon + day * 86400;
        record.figures.seconds = 90;
        record.figures.letterKeys = 10;
        record.figures.rightKeys = 9;
        history += (GameHistoryFormat::LineOf(record) + QStringLiteral("\r\n")).toLatin1();
    }
    start(history);
    openStatistics();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    const ProgressChart *chart = Form1->Statistics->Chart;
    QCOMPARE(chart->games().size(), 4u);
    const int kinds[] = {0, 1, 2, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(chart->games()[i].kind, kinds[i]);
        QCOMPARE(chart->games()[i].day, QDate(2027, 1, 1).addDays(games[i].second));
    }
    QCOMPARE(chart->datedGames(), (std::vector<std::size_t>{0, 2, 3}));
    QCOMPARE(ProgressChart::DayText(chart->games()[2].day), QStringLiteral("2 Jan"));
    QCOMPARE(Form1->Statistics->ChartCaption->text(), QStringLiteral("Your last 4 games, the newest on the right:"));
    QVERIFY2(chart->accessibleDescription().endsWith(
                 QStringLiteral(" Played from 1 Jan to 3 Jan: 2 on Easy, 1 on Medium, 1 on Hard.")),
             qPrintable(chart->accessibleDescription()));
}

// The same games drawn as Easy, Medium or Hard look different: each
// difficulty has its own mark and line.
void TestStatistics::eachDifficultyIsDrawnItsOwnWay()
{
    QList<QImage> drawn;
    for (int kind = 0; kind < ProgressChart::Kinds; ++kind) {
        ProgressChart chart;
        chart.resize(480, 240);
        std::vector<ProgressChart::Game> games;
        for (int i = 0; i < 5; ++i)
            games.push_back({20.0 + 5 * i, 80.0, kind, QDate(2027, 1, 1)});
        chart.setGames(games);
        drawn.append(chart.grab().toImage());
    }
    QVERIFY(drawn[0] != drawn[1]);
    QVERIFY(drawn[1] != drawn[2]);
    QVERIFY(drawn[0] != drawn[2]);
}

// Each day's first game is dated under the axis, and no date is written
// over another: where the days crowd, some go undated.
void TestStatistics::chartDatesEachDaysFirstGameAsRoomAllows_data()
{
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("dated");

    QTest::newRow("a game a day") << QList<int>{0, 1, 2, 3, 4} << 480 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("two a day") << QList<int>{0, 0, 1, 1, 2, 2} << 480 << QList<int>{0, 2, 4};
    QTest::newRow("all on one day") << QList<int>{5, 5, 5, 5} << 480 << QList<int>{0};
    QList<int> fifty;
    for (int day = 0; day < 50; ++day)
        fifty << day;
    QTest::newRow("fifty days, crowded") << fifty << 480 << QList<int>();
    QTest::newRow("fifty days, narrow") << fifty << 200 << QList<int>();
}

void TestStatistics::chartDatesEachDaysFirstGameAsRoomAllows()
{
    QFETCH(QList<int>, days);
    QFETCH(int, width);
    QFETCH(QList<int>, dated);

    ProgressChart chart;
    chart.resize(width, 240);
    std::vector<ProgressChart::Game> games;
    for (const int day : days)
        games.push_back({30, 90.0, 0, QDate(2026, 12, 1).addDays(day)});
    chart.setGames(games);
    const std::vector<std::size_t> shown = chart.datedGames();
    if (!dated.isEmpty())
        QCOMPARE(QList<int>(shown.begin(), shown.end()), dated);
    QVERIFY(!shown.empty());
    QCOMPARE(shown.front(), 0u);
    double lastRight = -1;
    for (const std::size_t i : shown) {
        QFont small = chart.font();
        small.setPixelSize(12);
        const double half = QFontMetricsF(small).horizontalAdvance(ProgressChart::DayText(games[i].day)) / 2;
        QVERIFY2(chart.xOf(i) - half > lastRight, qPrintable(QString::number(i)));
        QVERIFY(chart.xOf(i) + half <= width);
        lastRight = chart.xOf(i) + half;
    }
    if (days.size() == 50)
        QVERIFY(shown.size() < 50);
}

void TestStatistics::lastGameSaysWhenItPractisedWeakLetters_data()
{
    QTest::addColumn<bool>("practice");
    QTest::newRow("practice off") << false;
    QTest::newRow("practice on") << true;
}

// The last game's line on the Statistics tab tells when its strings dealt
// more of the letters missed, as its line in the history says.
void TestStatistics::lastGameSaysWhenItPractisedWeakLetters()
{
    QFETCH(bool, practice);
    GameRecord record;
    record.figures.seconds = 90;
    record.figures.letterKeys = 10;
    record.figures.rightKeys = 10;
    record.practice = practice;
    start(historyLine(90, 10, 5) + (GameHistoryFormat::LineOf(record) + QStringLiteral("\r\n")).toLatin1());
    openStatistics();
    QTRY_VERIFY(Form1->Statistics);
    const QString said = QStringLiteral("Practice of weak letters was on: more of the letters you missed were dealt.");
    QCOMPARE(Form1->Statistics->LastGame->text().endsWith(said), practice);
    QVERIFY(Form1->Statistics->LastGame->text().startsWith(QStringLiteral("Last game (Easy): 7 characters a minute")));
}

void TestStatistics::keysAreColouredByTheirMissesOrTheirSpeed_data()
{
    QTest::addColumn<bool>("bySpeed");
    QTest::addColumn<bool>("dark");
    // The shares of the worst colour of e, t and q.
    QTest::addColumn<QList<double>>("shares");
    QTest::addColumn<QString>("worst");

    // e missed 25%, the worst colour; q 10%.
    const QList<double> misses{1.0, 0.0, 0.4};
    const QString missed = QStringLiteral("Keys missed most in your last 3 games:\n"
                                          "e: 25% missed, 30 of 120 times; typed instead: r, w, space.\n"
                                          "q: 10% missed, 3 of 30 times.");
    // t the fastest at 100 ms, q the slowest at 500 ms, e 400 ms between.
    const QList<double> speeds{0.75, 0.0, 1.0};
    const QString slowest = QStringLiteral("Slowest keys in your last 3 games:\n"
                                           "q: 500 milliseconds after the letter before, on average.\n"
                                           "e: 400 milliseconds after the letter before, on average.\n"
                                           "t: 100 milliseconds after the letter before, on average.");
    QTest::newRow("by misses") << false << false << misses << missed;
    QTest::newRow("by misses, dark palette") << false << true << misses << missed;
    QTest::newRow("by speed") << true << false << speeds << slowest;
    QTest::newRow("by speed, dark palette") << true << true << speeds << slowest;
}

// The Statistics tab shows the player's keyboard, each key coloured by its
// miss rate over the last games, or by its speed: drawn so, in colours its
// dark letters read on at 4.5:1 or more whatever the desktop's palette, the
// worst keys named with their figures and what was typed in their place,
// and all of it said in words to a screen reader. A game from before keys
// were counted colours none.
void TestStatistics::keysAreColouredByTheirMissesOrTheirSpeed()
{
    QFETCH(bool, bySpeed);
    QFETCH(bool, dark);
    QFETCH(QList<double>, shares);
    QFETCH(QString, worst);

    const QPalette before = QApplication::palette();
    if (dark) {
        QPalette palette = before;
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, QColor(0x23, 0x26, 0x29));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, QColor(0xEF, 0xF0, 0xF1));
        QApplication::setPalette(palette);
    }
    start(historyLine(90, 10, 5, Difficulty::Easy, QStringLiteral("zzzzz")) + keysGame(1798000000)
          + keysGame(1798000100) + keysGame(1798000200));
    openStatistics();
    QTRY_VERIFY(Form1->Statistics);
    StatisticsPage *page = Form1->Statistics;
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QTest::mouseClick(bySpeed ? page->SpeedButton : page->MissesButton, Qt::LeftButton);
    QTRY_VERIFY(page->Keys->isVisible());
    QVERIFY(!page->Chart->isVisible());

    const QByteArray keys[] = {"AD03", "AD05", "AD01"};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(page->Keys->fillOf(keys[i]), StatisticsPage::HeatColour(shares[i]));
    QCOMPARE(page->Keys->fillOf("AB01"), StatisticsPage::NoFigureColour);
    QCOMPARE(page->Keys->fillOf("LFSH"), StatisticsPage::NoFigureColour);

    const QImage drawn = page->Keys->grab().toImage();
    for (const KeyboardLayout::Key &key : page->Keys->keys().keys()) {
        const QRect area = page->Keys->keyRect(key.name);
        const QColor fill = drawn.pixelColor(area.topLeft() + QPoint(4, 4) * drawn.devicePixelRatio());
        QCOMPARE(fill.rgb(), page->Keys->fillOf(key.name).rgb());
        const double ratio = ContrastRatio(OnScreenKeyboard::LetterColour, fill);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: contrast %2").arg(key.name).arg(ratio)));
    }
    QCOMPARE(page->WorstKeys->text(), worst);
    QVERIFY(page->Keys->accessibleDescription().endsWith(QString(worst).replace(u'\n', u' ')));
    QCOMPARE(page->Keys->accessibleName(), bySpeed ? QStringLiteral("Your keys by speed") : QStringLiteral("Your keys by misses"));
    QStringList names;
    for (const QWidget *widget : Form1->findChildren<QWidget *>()) {
        if (widget->isVisible() && !widget->accessibleName().isEmpty())
            names << widget->accessibleName();
    }
    for (QPushButton *button : {page->ChartButton, page->MissesButton, page->SpeedButton})
        QCOMPARE(names.count(button->accessibleName()), 1);

    QTest::mouseClick(page->ChartButton, Qt::LeftButton);
    QTRY_VERIFY(page->Chart->isVisible());
    QApplication::setPalette(before);
}

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
