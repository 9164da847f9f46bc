#include "FileSizeLimit.h"
#include "FileSystemObjects.h"
#include "GameSession.h"

#include "sound/SoundPlayer.h"
#include "widgets/ToggleSwitch.h"
#include "widgets/TypingLineEdit.h"
#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_TapAliens.h"
#include "screens/Unit_Typing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

class TestHome : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingTheNameSavesAtEveryEvent();
    void flippingTheSwitchSavesItsNewState();
    void difficultyButtonOpensTheTypingScreen_data();
    void difficultyButtonOpensTheTypingScreen();
    void openingTheCoinShopDerivesItsFields_data();
    void openingTheCoinShopDerivesItsFields();
    void coinShopWithDamagedLevelStopsAtTheError();
    void openingTheAlienShopRefreshesItsTotals();
    void closingTheGameBanksAndSaves();
    void closingTheGameWhenTheSaveFailsAsks_data();
    void closingTheGameWhenTheSaveFailsAsks();
    void toldToEndTheGameAsksNobody_data();
    void toldToEndTheGameAsksNobody();
    void toldToEndTheGameEndsBehindAnOpenBox_data();
    void toldToEndTheGameEndsBehindAnOpenBox();
    void soundsSwitchKeepsTheChoiceInItsOwnFile();
    void soundsSwitchShowsTheKeptChoice_data();
    void soundsSwitchShowsTheKeptChoice();
    void soundsChoiceThatCannotBeKeptHoldsForThisRun_data();
    void soundsChoiceThatCannotBeKeptHoldsForThisRun();
    void escapeGoesBackAsTheBackButtonDoes_data();
    void escapeGoesBackAsTheBackButtonDoes();
    void heldEscapeGoesBackOneScreenOnly();
    void ctrlQEndsTheGameFromAnyScreen_data();
    void ctrlQEndsTheGameFromAnyScreen();

private:
    std::unique_ptr<GameSession> game;
};

void TestHome::init()
{
    game = std::make_unique<GameSession>();
}

void TestHome::cleanup()
{
    game.reset();
}

// Each key typed into the name rewrites the file with the name as it stands.
void TestHome::typingTheNameSavesAtEveryEvent()
{
    game->start();
    QStringList seen;
    for (const char key : {'A', 'n', 'n'}) {
        QTest::keyClick(Form1->PlayerName, key);
        seen.append(game->folder.savedLine(Progress::PlayerName));
        QCOMPARE(game->folder.savefileLines().size(), 15);
    }
    QCOMPARE(seen, (QStringList{"A", "An", "Ann"}));

    QTest::keyClick(Form1->PlayerName, Qt::Key_Backspace);
    QCOMPARE(game->folder.savedLine(Progress::PlayerName), QStringLiteral("An"));
}

// A click on the switch saves its new state; setting it from code saves nothing.
void TestHome::flippingTheSwitchSavesItsNewState()
{
    game->start();
    Form1->TabControl1->setCurrentIndex(1);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));

    QTest::mouseClick(Form1->Switch1, Qt::LeftButton);
    QVERIFY(Form1->Switch1->isChecked());
    QCOMPARE(game->folder.savedLine(Progress::CapitalLetters), QStringLiteral("TRUE"));

    Form1->Switch1->setChecked(false);
    QCOMPARE(game->folder.savedLine(Progress::CapitalLetters), QStringLiteral("TRUE"));

    QTest::mouseClick(Form1->Switch1, Qt::LeftButton);
    QCOMPARE(game->folder.savedLine(Progress::CapitalLetters), QStringLiteral("TRUE"));
    QTest::mouseClick(Form1->Switch1, Qt::LeftButton);
    QCOMPARE(game->folder.savedLine(Progress::CapitalLetters), QStringLiteral("FALSE"));
}

// The difficulty is the clicked button's own text, and the game screen opens.
void TestHome::difficultyButtonOpensTheTypingScreen_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("difficulty");
    QTest::newRow("easy") << 0 << "Easy";
    QTest::newRow("medium") << 1 << "Medium";
    QTest::newRow("hard") << 2 << "Hard";
}

void TestHome::difficultyButtonOpensTheTypingScreen()
{
    QFETCH(int, button);
    game->start();
    QPushButton *buttons[] = {Form1->Button1, Form1->Button2, Form1->Button3};
    QCOMPARE(Form1->Difficulty, Difficulty::None);

    buttons[button]->click();

    QTEST(RuleOf(Form1->Difficulty)->name.toString(), "difficulty");
    QVERIFY(Form2->isVisible());
}

// The shop's copies and fields come from the texts as the shop opens.
void TestHome::openingTheCoinShopDerivesItsFields_data()
{
    QTest::addColumn<QString>("tapLine");
    QTest::addColumn<QString>("levelLine");
    QTest::addColumn<int>("cpt");
    QTest::addColumn<int>("tpl");
    QTest::addColumn<int>("tpuc");
    QTest::addColumn<QString>("coinsPerTap");

    QTest::newRow("level 1") << "1" << "1" << 1 << 1 << 2 << "1 coin per tap";
    QTest::newRow("level 3") << "3" << "3" << 3 << 3 << 6 << "3 coins per tap";
    QTest::newRow("leading zero") << "01" << "2" << 1 << 2 << 4 << "1 coin per tap";
}

void TestHome::openingTheCoinShopDerivesItsFields()
{
    QFETCH(QString, tapLine);
    QFETCH(QString, levelLine);
    game->folder.writeSavefileWith({{Progress::TotalCoins, "77"}, {Progress::TotalAliens, "4"}, {Progress::CoinsPerTap, tapLine}, {Progress::TappingPowerLevel, levelLine}});
    game->start();

    Form1->Button5->click();

    QVERIFY(Form3->isVisible());
    QCOMPARE(Form3->TotalCoins->text(), QStringLiteral("77"));
    QCOMPARE(Form3->TotalAliens->text(), QStringLiteral("4"));
    QTEST(Form3->Cpt, "cpt");
    QTEST(Form3->Tpl, "tpl");
    QTEST(Form3->Tpuc, "tpuc");
    QTEST(Form3->Coins_per_tap->text(), "coinsPerTap");
}

// A level that is not a number fails after the shop is shown; the fields
// after the failing step keep their values.
void TestHome::coinShopWithDamagedLevelStopsAtTheError()
{
    game->folder.writeSavefileWith({{Progress::CoinsPerTap, "5"}});
    game->start();
    GameProgress->setText(Progress::TappingPowerLevel, QStringLiteral("Level x"));
    const int tpucBefore = Form3->Tpuc;

    Form1->Button5->click();

    QVERIFY(Form3->isVisible());
    QCOMPARE(game->dialogs.errors, QStringList{"'x' is not a valid integer value"});
    QCOMPARE(Form3->Cpt, 5);
    QCOMPARE(Form3->Tpuc, tpucBefore);
}

// The alien shop opens with the home screen's totals.
void TestHome::openingTheAlienShopRefreshesItsTotals()
{
    game->folder.writeSavefileWith({{Progress::TotalCoins, "350"}, {Progress::TotalAliens, "2"}});
    game->start();

    Form1->Button4->click();

    QVERIFY(Form5->isVisible());
    QCOMPARE(Form5->TotalCoins->text(), QStringLiteral("350"));
    QCOMPARE(Form5->TotalAliens->text(), QStringLiteral("2"));
}

// Closing the game banks an open tapping visit, saves everything once and
// ends the event loop with 0, running no other screen's close hook.
void TestHome::closingTheGameBanksAndSaves()
{
    game->folder.writeSavefileWith({{Progress::TotalCoins, "10"}});
    game->start();
    Form4->show();
    Form4->Coins->setText(QStringLiteral("25"));
    GameProgress->setText(Progress::StandardAlien, QStringLiteral("1 owned"));

    QCOMPARE(game->closeHomeWindow(), 0);

    QCOMPARE(game->folder.savedLine(Progress::TotalCoins), QStringLiteral("35"));
    QCOMPARE(game->folder.savedLine(Progress::StandardAlien), QStringLiteral("1 owned"));
    QCOMPARE(Form4->Coins->text(), QStringLiteral("0"));
    QVERIFY(Form4->isVisible());
}

// When that save fails, the error is shown and the player is asked: "Yes"
// ends the game without the save, "No" leaves every screen as it was.
void TestHome::closingTheGameWhenTheSaveFailsAsks_data()
{
    QTest::addColumn<bool>("quitAnyway");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("quit without saving") << true << 0;
    QTest::newRow("stay") << false << int(GameSession::GameWentOn);
}

void TestHome::closingTheGameWhenTheSaveFailsAsks()
{
    QFETCH(bool, quitAnyway);
    game->start();
    Form5->Open();
    game->dialogs.answer = quitAnyway;
    game->breakSaves();

    QTEST(game->closeHomeWindow(), "exitCode");

    QCOMPARE(game->dialogs.errors.size(), 1);
    QCOMPARE(game->dialogs.questions,
             QStringList{"Your latest progress could not be saved. Quit without saving it?"});
    QVERIFY(Form1->isVisible());
    QVERIFY(Form5->isVisible());
}

// Told to end from outside (a signal, a logout), the game banks an open
// tapping visit and saves as a close does, but shows and asks nothing: a
// save that fails ends it all the same, with exit code 1.
void TestHome::toldToEndTheGameAsksNobody_data()
{
    QTest::addColumn<bool>("savesFail");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("saved") << false << 0;
    QTest::newRow("save fails") << true << 1;
}

void TestHome::toldToEndTheGameAsksNobody()
{
    QFETCH(bool, savesFail);
    game->folder.writeSavefileWith({{Progress::TotalCoins, "10"}});
    game->start();
    Form4->show();
    Form4->Coins->setText(QStringLiteral("25"));
    if (savesFail)
        game->breakSaves();

    QTEST(game->endFromOutside(), "exitCode");

    QCOMPARE(game->dialogs.errors, QStringList());
    QCOMPARE(game->dialogs.questions, QStringList());
    QCOMPARE(GameProgress->text(Progress::TotalCoins), QStringLiteral("35"));
    if (!savesFail)
        QCOMPARE(game->folder.savedLine(Progress::TotalCoins), QStringLiteral("35"));
    QVERIFY(Form1->isVisible());
    QVERIFY(Form4->isVisible());
}

// The request arrives inside the loop of whatever box is open, the player's
// own message or the error of a failed close (whose question would follow):
// the game ends all the same, the box with it.
void TestHome::toldToEndTheGameEndsBehindAnOpenBox_data()
{
    QTest::addColumn<bool>("byFailedClose");

    QTest::newRow("message box") << false;
    QTest::newRow("error box of a failed close") << true;
}

void TestHome::toldToEndTheGameEndsBehindAnOpenBox()
{
    QFETCH(bool, byFailedClose);
    game->start();
    game->breakSaves();
    Dialogs::install(nullptr);
    if (byFailedClose)
        QTimer::singleShot(0, Form1, &QWidget::close);
    else
        QTimer::singleShot(0, Form1, [] { ShowMessage(QStringLiteral("Congratulations! You earned 2 coins.")); });
    QString openBox;
    QTimer::singleShot(200, Form1, [&openBox] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            openBox = box->text();
    });

    QCOMPARE(game->endFromOutside(400), 1);

    QCOMPARE(openBox, byFailedClose ? QStringLiteral("Cannot write Savefile.txt: Filename refers to a directory.")
                                    : QStringLiteral("Congratulations! You earned 2 coins."));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

namespace {

enum class Screen { Home, Typing, CoinShop, Tapping, AlienShop };

// Opens the screen as the player does, from the home screen.
GameWindow *openScreen(Screen screen)
{
    switch (screen) {
    case Screen::Home:
        break;
    case Screen::Typing:
        Form1->Button1->click();
        break;
    case Screen::CoinShop:
        Form1->Button5->click();
        break;
    case Screen::Tapping:
        Form1->Button5->click();
        Form3->Button3->click();
        break;
    case Screen::AlienShop:
        Form1->Button4->click();
        break;
    }
    return GameWindow::screenInFront();
}

// A key pressed on a screen goes to whatever has the keyboard there.
void pressOn(QWidget *screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focused = screen->focusWidget();
    QTest::keyClick(focused ? focused : screen, key, modifiers);
}

void showProfileTab()
{
    Form1->TabControl1->setCurrentIndex(1);
    QTRY_VERIFY(Form1->SoundsSwitch->isVisible());
}

} // namespace

// The sounds' switch starts on. Each flip is heard at once and kept in the
// game's own settings file; the save file keeps its bytes.
void TestHome::soundsSwitchKeepsTheChoiceInItsOwnFile()
{
    game->start();
    const QByteArray savefile = game->folder.savefileBytes();
    showProfileTab();
    QVERIFY(Form1->SoundsSwitch->isChecked());
    QVERIFY(!QFile::exists(game->folder.filePath(QStringLiteral("Settings.ini"))));

    QFile settings(game->folder.filePath(QStringLiteral("Settings.ini")));
    QTest::mouseClick(Form1->SoundsSwitch, Qt::LeftButton);
    QVERIFY(!Form1->SoundsSwitch->isChecked());
    QVERIFY(!SoundPlayer::soundsOn());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), QByteArray("[General]\r\nSounds=false\r\nKeyboard=true\r\nPracticeWeakLetters=false\r\n"));
    settings.close();

    QTest::keyClick(Form1->SoundsSwitch, Qt::Key_Space);
    QVERIFY(Form1->SoundsSwitch->isChecked());
    QVERIFY(SoundPlayer::soundsOn());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), QByteArray("[General]\r\nSounds=true\r\nKeyboard=true\r\nPracticeWeakLetters=false\r\n"));

    QCOMPARE(game->folder.savefileBytes(), savefile);
    QCOMPARE(game->dialogs.errors, QStringList());
}

// The switch shows the choice the file keeps; a file that is missing,
// damaged or no file at all means sounds, and the game starts as ever.
void TestHome::soundsSwitchShowsTheKeptChoice_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("folderInstead");
    QTest::addColumn<bool>("soundsOn");

    QTest::newRow("no file") << QByteArray() << false << true;
    QTest::newRow("off") << QByteArray("[General]\r\nSounds=false\r\n") << false << false;
    QTest::newRow("on") << QByteArray("[General]\nSounds=true\n") << false << true;
    QTest::newRow("off, without a section") << QByteArray("Sounds=false") << false << false;
    QTest::newRow("off, spaced and in capitals") << QByteArray(" Sounds = FALSE \n") << false << false;
    QTest::newRow("off, among other settings")
        << QByteArray("[General]\nVolume=3\nSounds=false\n[Later]\nSounds=true\n") << false << false;
    QTest::newRow("only in another section") << QByteArray("[Later]\nSounds=false\n") << false << true;
    QTest::newRow("damaged value") << QByteArray("Sounds=fals\n") << false << true;
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x1aSounds=false", 15) << false << true;
    QTest::newRow("a folder in its place") << QByteArray() << true << true;
}

void TestHome::soundsSwitchShowsTheKeptChoice()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, folderInstead);
    QFETCH(bool, soundsOn);
    const QString settings = game->folder.filePath(QStringLiteral("Settings.ini"));
    if (folderInstead) {
        QVERIFY(QDir(game->folder.path()).mkdir(QStringLiteral("Settings.ini")));
    } else if (!file.isEmpty()) {
        QFile written(settings);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(file);
    }

    game->start();
    showProfileTab();

    QCOMPARE(Form1->SoundsSwitch->isChecked(), soundsOn);
    QCOMPARE(SoundPlayer::soundsOn(), soundsOn);
    QCOMPARE(game->dialogs.errors, QStringList());
}

// A choice the file cannot keep is still heard for the rest of the run, and
// the error box says why it was not kept. Only a regular file is replaced:
// a pipe is never waited on, and a device, or the device a link leads to,
// stays as it was.
void TestHome::soundsChoiceThatCannotBeKeptHoldsForThisRun_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a folder") << "folder" << "Filename refers to a directory";
    QTest::newRow("a named pipe") << "named pipe" << "it is not a regular file";
    QTest::newRow("a device") << "device" << "it is not a regular file";
    QTest::newRow("a link to a device") << "link to a device" << "it is not a regular file";
}

void TestHome::soundsChoiceThatCannotBeKeptHoldsForThisRun()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString settings = game->folder.filePath(QStringLiteral("Settings.ini"));
    const QString device = game->folder.filePath(QStringLiteral("device"));
    const QByteArray name = QFile::encodeName(kind == u"link to a device" ? device : settings);
    if (kind == u"folder")
        QVERIFY(QDir(game->folder.path()).mkdir(QStringLiteral("Settings.ini")));
    else if (kind == u"named pipe")
        QVERIFY(MakeNamedPipe(settings));
    else
        QVERIFY(MakeDevice(QFile::decodeName(name)));
    if (kind == u"link to a device")
        QVERIFY(QFile::link(device, settings));
    const mode_t before = KindOnDisk(settings);

    game->start();
    showProfileTab();
    QTest::mouseClick(Form1->SoundsSwitch, Qt::LeftButton);

    QVERIFY(!SoundPlayer::soundsOn());
    QCOMPARE(game->dialogs.errors, QStringList{QStringLiteral("Cannot write Settings.ini: %1").arg(reason)});
    QVERIFY(Form1->isVisible());
    QCOMPARE(KindOnDisk(settings), before);
    if (kind == u"link to a device")
        QCOMPARE(KindOnDisk(device), mode_t(S_IFCHR));
}

// Escape on a screen does what its "<<" does, through the same error box:
// the typing game ends unbanked, the tapping visit is banked, the shops save.
void TestHome::escapeGoesBackAsTheBackButtonDoes_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<bool>("savesFail");
    QTest::addColumn<QString>("homeTotal");
    QTest::addColumn<QString>("savedName");
    QTest::addColumn<int>("errors");

    QTest::newRow("typing: nothing banked, nothing saved") << Screen::Typing << false << "10" << "" << 0;
    QTest::newRow("coin shop: saved") << Screen::CoinShop << false << "10" << "Esc" << 0;
    QTest::newRow("tapping: banked and saved") << Screen::Tapping << false << "35" << "Esc" << 0;
    QTest::newRow("alien shop: saved") << Screen::AlienShop << false << "10" << "Esc" << 0;
    QTest::newRow("alien shop: failed save in the error box") << Screen::AlienShop << true << "10" << "" << 1;
}

void TestHome::escapeGoesBackAsTheBackButtonDoes()
{
    QFETCH(Screen, screen);
    QFETCH(bool, savesFail);
    game->folder.writeSavefileWith({{Progress::TotalCoins, "10"}});
    game->start();
    GameWindow *shown = openScreen(screen);
    QVERIFY(shown != Form1);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    if (screen == Screen::Tapping)
        Form4->Coins->setText(QStringLiteral("25"));
    GameProgress->setText(Progress::PlayerName, QStringLiteral("Esc"));
    if (savesFail)
        game->breakSaves();

    pressOn(shown, Qt::Key_Escape);

    QVERIFY(!shown->isVisible());
    QVERIFY(!Form2->Timer1->isActive());
    QTEST(GameProgress->text(Progress::TotalCoins), "homeTotal");
    QTEST(int(game->dialogs.errors.size()), "errors");
    if (savesFail) {
        game->mendSaves();
    } else {
        QTEST(game->folder.savedLine(Progress::PlayerName), "savedName");
    }
}

// The key's repeats while Escape is held down do not go on to leave the
// screen that shows next; a new press does.
void TestHome::heldEscapeGoesBackOneScreenOnly()
{
    game->start();
    GameWindow *tapping = openScreen(Screen::Tapping);
    QVERIFY(QTest::qWaitForWindowActive(tapping));
    pressOn(tapping, Qt::Key_Escape);
    QVERIFY(!tapping->isVisible());
    Form3->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form3));

    QWidget *focused = Form3->focusWidget() ? Form3->focusWidget() : Form3;
    QTest::simulateEvent(focused, true, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QTest::simulateEvent(focused, false, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QVERIFY(Form3->isVisible());

    pressOn(Form3, Qt::Key_Escape);
    QVERIFY(!Form3->isVisible());
}

// Ctrl+Q on any screen ends the game as closing the home window does: an open
// tapping visit banked and everything saved, or, when the save fails, the
// player asked.
void TestHome::ctrlQEndsTheGameFromAnyScreen_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<bool>("savesFail");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("savedTotal");

    QTest::newRow("home") << Screen::Home << false << 0 << "10";
    QTest::newRow("typing") << Screen::Typing << false << 0 << "10";
    QTest::newRow("coin shop") << Screen::CoinShop << false << 0 << "10";
    QTest::newRow("tapping") << Screen::Tapping << false << 0 << "35";
    QTest::newRow("alien shop") << Screen::AlienShop << false << 0 << "10";
    QTest::newRow("typing, save fails, player stays") << Screen::Typing << true << int(GameSession::GameWentOn) << "";
}

void TestHome::ctrlQEndsTheGameFromAnyScreen()
{
    QFETCH(Screen, screen);
    QFETCH(bool, savesFail);
    game->folder.writeSavefileWith({{Progress::TotalCoins, "10"}});
    game->start();
    GameWindow *shown = openScreen(screen);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    if (screen == Screen::Tapping)
        Form4->Coins->setText(QStringLiteral("25"));
    if (savesFail)
        game->breakSaves();

    QTEST(game->endBy([shown] { pressOn(shown, Qt::Key_Q, Qt::ControlModifier); }), "exitCode");

    if (savesFail) {
        QCOMPARE(game->dialogs.questions,
                 QStringList{"Your latest progress could not be saved. Quit without saving it?"});
        QVERIFY(shown->isVisible());
    } else {
        QTEST(game->folder.savedLine(Progress::TotalCoins), "savedTotal");
        QCOMPARE(game->dialogs.questions, QStringList());
    }
}

QTEST_MAIN(TestHome)
#include "tst_home.moc"
