#include "GameEndings.h"
#include "GameFolder.h"
#include "RecordingDialogs.h"
#include "PicturePlugins.h"

#include "progress/Unit_Savegame.h"
#include "screens/Game.h"
#include "screens/RunGame.h"
#include "sound/SoundThread.h"
#include "system/Translations.h"
#include "widgets/LabelNumber.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTestEventLoop>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <functional>

// The whole game runs twice in one process, from RunGame to its end, and the
// second run starts as the first did: the screens, the progress, the save
// writer, the sound thread and whatever the first run hung on the application
// are gone, the second run reads the first one's save, plays its sounds on a
// thread of its own and ends as the first did, whichever way the first ended.

namespace {

// What the application holds, by kind: what a run leaves on it stays for the next.
QStringList applicationsChildren()
{
    QStringList kinds;
    for (const QObject *child : qApp->children())
        kinds.append(QString::fromLatin1(child->metaObject()->className()));
    kinds.sort();
    return kinds;
}

// Nothing of a run is left in the process.
void checkNothingIsLeft(const QStringList &childrenBefore)
{
    QCOMPARE(Form1, nullptr);
    QCOMPARE(Form5, nullptr);
    QCOMPARE(GameProgress, nullptr);
    QCOMPARE(GameSaves(), nullptr);
    QCOMPARE(SoundThread::running(), nullptr);
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());
    QCOMPARE(applicationsChildren(), childrenBefore);
}

} // namespace

class TestRunGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondRunStartsAsTheFirstDid_data();
    void secondRunStartsAsTheFirstDid();

private:
    // One run of the program in the folder: the player's part runs once the
    // home screen is on show, then the game is told to end. Gives the exit
    // code, or GameWentOn when the game was still running five seconds on.
    static constexpr int GameWentOn = -1;
    int runGame(const GameFolder &folder, const std::function<void()> &playersPart, Ending ending);
};

void TestRunGame::initTestCase()
{
    // Once in a process, as the program does; not a run's to undo.
    InstallTranslations();
    // Qt's own helpers, made on the first click, the first text field shown
    // and the test's first wait, stay with the application whoever made them.
    QPlainTextEdit field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QTest::mouseClick(field.viewport(), Qt::LeftButton);
    QTestEventLoop::instance();
}

int TestRunGame::runGame(const GameFolder &folder, const std::function<void()> &playersPart, Ending ending)
{
    QTimer::singleShot(0, [&] {
        playersPart();
        EndGameAs(ending);
    });
    QTimer patience;
    patience.setSingleShot(true);
    connect(&patience, &QTimer::timeout, [] { QCoreApplication::exit(GameWentOn); });
    patience.start(5000);
    return RunGame(QFile::encodeName(folder.path()));
}

void TestRunGame::secondRunStartsAsTheFirstDid_data()
{
    QTest::addColumn<Ending>("firstEnding");
    QTest::newRow("first run: home closed") << Ending::ClosingHome;
    QTest::newRow("first run: SIGTERM") << Ending::Sigterm;
    QTest::newRow("first run: application quit") << Ending::ApplicationQuit;
}

void TestRunGame::secondRunStartsAsTheFirstDid()
{
    QFETCH(Ending, firstEnding);
    GameFolder folder;
    folder.writeSavefileWith({{Progress::TotalCoins, QStringLiteral("500")}});
    RecordingDialogs dialogs;
    const QStringList childrenBefore = applicationsChildren();

    // Each run buys a standard alien for 100 coins, with its sound.
    bool soundThreadAtStart = true;
    QString aliensSeen;
    const auto buyAnAlien = [&] {
        soundThreadAtStart = SoundThread::running() != nullptr;
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        aliensSeen = Form5->TotalAliens->text();
        QTest::mouseClick(Form5->Button3, Qt::LeftButton);
    };

    QCOMPARE(runGame(folder, buyAnAlien, firstEnding), 0);
    QVERIFY(!soundThreadAtStart);
    QCOMPARE(aliensSeen, QStringLiteral("0"));
    QCOMPARE(folder.savedLine(Progress::TotalCoins), QStringLiteral("400"));
    checkNothingIsLeft(childrenBefore);
    if (QTest::currentTestFailed())
        return;

    bool soundThreadAfterBuying = false;
    const auto buyAnotherAlien = [&] {
        buyAnAlien();
        soundThreadAfterBuying = SoundThread::running() != nullptr;
    };
    QCOMPARE(runGame(folder, buyAnotherAlien, Ending::ClosingHome), 0);
    QVERIFY(!soundThreadAtStart);
    QVERIFY(soundThreadAfterBuying);
    QCOMPARE(aliensSeen, QStringLiteral("1"));
    QCOMPARE(folder.savedLine(Progress::TotalCoins), QStringLiteral("300"));
    QCOMPARE(folder.savedLine(Progress::StandardAlien), QStringLiteral("2 owned"));
    QCOMPARE(dialogs.errors, QStringList());
    QCOMPARE(dialogs.questions, QStringList());
    checkNothingIsLeft(childrenBefore);
    // Two whole runs, the windows' icon and the screens' pictures among
    // them, with none of Qt's picture decoders.
    QCOMPARE(LoadedPicturePlugins(), QStringList());
}

QTEST_MAIN(TestRunGame)
#include "tst_rungame.moc"
