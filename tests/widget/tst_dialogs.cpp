#include "GameFolder.h"
#include "RecordingSoundModule.h"

#include "windows/Dialogs.h"
#include "base/GameError.h"
#include "windows/GameWindow.h"
#include "windows/Handler.h"
#include "windows/ModalDialogs.h"
#include "sound/SoundPlayer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// What the player saw in a box before pressing OK.
struct SeenBox
{
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget *owner = nullptr;
};

// Waits for the next modal box, notes what it shows and presses Return on it,
// as a player would.
void dismissNextBox(SeenBox &seen)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                box->windowModality(), box->parentWidget()};
        QTest::keyClick(box, Qt::Key_Return);
        poll->deleteLater();
    });
    poll->start(0);
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void captionComesFromTheProgramFile_data();
    void captionComesFromTheProgramFile();
    void errorTextEndsWithAFullStop_data();
    void errorTextEndsWithAFullStop();
    void messageBoxBlocksUntilOkWhileTimersTick();
    void messageBoxBlocksOnlyTheActiveWindow();
    void newlyOpenedScreenOwnsItsBoxes();
    void handlerErrorGoesToTheErrorBox();
    void soundPlayerLoadsAndPlaysARealFile();
    void soundPlayerRefusesAMissingFile();
    void onlyTheStartupReportSaysWhereToLook();
};

// Boxes are captioned with the program file's name before its first dot,
// its first letter a capital and the others small: the installed program
// "zephyrand" still gives "Zephyrand".
void TestDialogs::captionComesFromTheProgramFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::newRow("the game") << "Zephyrand" << "Zephyrand";
    QTest::newRow("capitals") << "ZEPHYRAND.EXE" << "Zephyrand";
    QTest::newRow("installed program") << "zephyrand" << "Zephyrand";
    QTest::newRow("several dots") << "Zephyrand.1.0" << "Zephyrand";
}

void TestDialogs::captionComesFromTheProgramFile()
{
    QFETCH(QString, file);
    QTEST(TitleFromProgramFile(file), "caption");
}

// A "." is added after a last character that sorts after ".".
void TestDialogs::errorTextEndsWithAFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "File not found" << "File not found.";
    QTest::newRow("quote") << "'x' is not a valid integer value" << "'x' is not a valid integer value.";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("exclamation") << "Stop!" << "Stop!";
    QTest::newRow("bracket") << "(x)" << "(x)";
    QTest::newRow("empty") << "" << "";
}

void TestDialogs::errorTextEndsWithAFullStop()
{
    QFETCH(QString, message);
    QTEST(ErrorBoxText(message), "shown");
}

// The real message box has one OK and no icon, holds the handler until the
// player presses OK, and the game's clock goes on ticking meanwhile.
void TestDialogs::messageBoxBlocksUntilOkWhileTimersTick()
{
    // The player presses OK only after the clock has ticked three times with
    // the box open; should ticks stop, OK comes after five seconds instead.
    int ticksWhileOpen = 0;
    SeenBox seen;
    QTimer clock;
    connect(&clock, &QTimer::timeout, &clock, [&] {
        if (++ticksWhileOpen == 3)
            dismissNextBox(seen);
    });
    QTimer::singleShot(0, &clock, [&clock] { clock.start(10); });
    QTimer::singleShot(5000, &clock, [&seen] { dismissNextBox(seen); });

    ShowMessage(QStringLiteral("Coming Soon!"));
    clock.stop();

    QVERIFY(ticksWhileOpen >= 3);
    QCOMPARE(seen.text, QStringLiteral("Coming Soon!"));
    QCOMPARE(seen.caption, ApplicationTitle());
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// With a game window active, the box belongs to it and blocks only that window.
void TestDialogs::messageBoxBlocksOnlyTheActiveWindow()
{
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    SeenBox seen;
    dismissNextBox(seen);
    ShowMessage(QStringLiteral("Tap aliens to collect coins."));

    QCOMPARE(seen.owner, &window);
    QCOMPARE(seen.modality, Qt::WindowModal);
}

// A screen just opened owns the boxes it shows at once, before the desktop
// has activated it.
void TestDialogs::newlyOpenedScreenOwnsItsBoxes()
{
    GameWindow home(GameWindow::Placement::CentredOnDesktop);
    home.Open();
    QApplication::setActiveWindow(&home);
    QVERIFY(QTest::qWaitForWindowActive(&home));
    GameWindow game(GameWindow::Placement::CentredOverMainWindow);
    game.Open();

    SeenBox seen;
    dismissNextBox(seen);
    ShowMessage(QStringLiteral("When you press [OK] the game will start! Good Luck!"));

    QCOMPARE(seen.owner, &game);
    QCOMPARE(seen.modality, Qt::WindowModal);
}

// An error that ends a handler is shown in the error box, and the game goes on.
void TestDialogs::handlerErrorGoesToTheErrorBox()
{
    bool restOfHandlerRan = false;
    SeenBox seen;
    dismissNextBox(seen);
    const bool finished = RunHandler([&] {
        throw GameError(ErrorKind::Sound, QStringLiteral("File not found"));
        restOfHandlerRan = true;
    });

    QVERIFY(!finished);
    QVERIFY(!restOfHandlerRan);
    QCOMPARE(seen.caption, QStringLiteral("Error"));
    QCOMPARE(seen.text, QStringLiteral("File not found."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// A sound file in the game folder is read and played; a new name cuts off
// the sound of the one before.
void TestDialogs::soundPlayerLoadsAndPlaysARealFile()
{
    GameFolder folder;
    RecordingSoundModule server;
    SoundPlayer player;

    player.setFileName(QStringLiteral("type.wav"));
    player.play();
    player.setFileName(QStringLiteral("word_correct.wav"));
    player.play();
    player.play();

    QCOMPARE(player.fileName(), QStringLiteral("word_correct.wav"));
    QCOMPARE(server.heard(), QStringList({"connect", "load type.wav", "play 1 type.wav", "stop 1",
                                          "load word_correct.wav", "play 1 word_correct.wav",
                                          "play 1 word_correct.wav"}));
}

// A missing file is "File not found" and leaves the player empty and silent.
void TestDialogs::soundPlayerRefusesAMissingFile()
{
    GameFolder folder;
    folder.removeFile(QStringLiteral("buy.wav"));
    RecordingSoundModule server;
    SoundPlayer player;
    player.setFileName(QStringLiteral("type.wav"));

    try {
        player.setFileName(QStringLiteral("buy.wav"));
        QFAIL("a missing sound was taken");
    } catch (const GameError &error) {
        QCOMPARE(error.message(), QStringLiteral("File not found"));
    }
    QCOMPARE(player.fileName(), QString());
    player.play();
    QCOMPARE(server.heard(), QStringList());
}

// A failed start-up names the file and the folder searched under the error's
// kind and message; the in-game error box keeps the message alone.
void TestDialogs::onlyTheStartupReportSaysWhereToLook()
{
    GameFolder folder;
    folder.removeFile(QStringLiteral("buy.wav"));
    SoundPlayer player;
    std::optional<GameError> missing;
    try {
        player.setFileName(QStringLiteral("buy.wav"));
    } catch (const GameError &error) {
        missing = error;
    }
    QVERIFY(missing);

    SeenBox startup;
    dismissNextBox(startup);
    QCOMPARE(ReportStartupFailure(*missing), 1);
    QCOMPARE(startup.caption, QStringLiteral("Application Error"));
    QCOMPARE(startup.icon, QMessageBox::Critical);
    QCOMPARE(startup.text, QStringLiteral("Sound error: File not found.\nFile: buy.wav\nFolder searched: ") + folder.path());

    SeenBox inGame;
    dismissNextBox(inGame);
    RunHandler([&] { throw *missing; });
    QCOMPARE(inGame.caption, QStringLiteral("Error"));
    QCOMPARE(inGame.text, QStringLiteral("File not found."));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
