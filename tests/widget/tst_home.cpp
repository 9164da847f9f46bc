#include "FileSizeLimit.h"
#include "GameSession.h"

#include "widgets/ToggleSwitch.h"
#include "widgets/TypingLineEdit.h"
#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_TapAliens.h"
#include "screens/Unit_Typing.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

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

QTEST_MAIN(TestHome)
#include "tst_home.moc"
