/*
 * Drives the coin shop through real mouse clicks and key presses and checks what follows on the
 * shop (Form3), the home screen (Form1), the message boxes, the sounds and the save file. Each
 * test builds its own GameSession, and openShop writes a save file, starts the game from it and
 * opens the shop, so the starting totals come from disk. Tests that expect no change take a
 * snapshot after that and compare it once the click is done. The screens are reached through
 * globals that exist only while the game runs, so the data tables name buttons by member pointer
 * rather than by object.
 */
#include "GameSession.h"
#include "RecordingShellOpener.h"
#include "RecordingSoundModule.h"

#include "progress/Unit_Savegame.h"
#include "screens/Game.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using ShopButton = QPushButton *TForm3::*;
// Test data columns can hold only types known to the meta-type system, and the macro needs the
// single name ShopButton for the member pointer.
Q_DECLARE_METATYPE(ShopButton)

namespace {

// Compared with the box as a whole string, so a change of wording in the shop has to be made here
// too.
const QString NotEnoughCoins = QStringLiteral("You do not have enough coins to buy this upgrade");

// Starts the game from a save file with these coins and tapping power and
// opens the coin shop from the home screen.
void openShop(GameSession &session, const QString &coins, const QString &level, const QString &perTap)
{
    // All three arguments are strings, so the compiler cannot catch level and perTap given in the
    // wrong order.
    session.folder.writeSavefileWith({{Progress::TotalCoins, coins}, {Progress::CoinsPerTap, perTap}, {Progress::TappingPowerLevel, level}});
    session.start();
    Form1->Button5Click();
}

// Closes the game and starts it again in the same folder.
void restartGame()
{
    // The old screens must go before new ones are made. Any widget pointer taken earlier is then
    // stale, while a ShopButton still works on the new Form3.
    DestroyScreens();
    StartGame();
}

// Everything the coin shop can change, as the player would see it.
QStringList shopState()
{
    // Holds both the labels and the numbers behind them (Cpt, Tpl, Tpuc), so a purchase that stops
    // halfway shows up even if only one of the two has moved.
    return {Form1->TotalCoins->text(), Form3->TotalCoins->text(), Form3->Coins_per_tap->text(),
            Form3->TappingPowerLevel->text(), Form3->TappingPowerUpgradeCost->text(),
            QString::number(Form3->Cpt), QString::number(Form3->Tpl), QString::number(Form3->Tpuc),
            QVariant(Form3->FacebookButton->isEnabled()).toString(),
            QVariant(Form3->TwitterButton->isEnabled()).toString()};
}

} // namespace

class TestCoinShop : public QObject
{
    Q_OBJECT

private slots:
    void upgradeCostsTwiceTheLevel_data();
    void upgradeCostsTwiceTheLevel();
    void upgradeWaitsForTheNextSavePoint();
    void upgradeStopsWhenTheBuySoundIsMissing();
    void socialBonusIsGrantedOnce_data();
    void socialBonusIsGrantedOnce();
    void purchasesStartFromTheCurrentTotals_data();
    void purchasesStartFromTheCurrentTotals();
    void messageButtonsChangeNothing_data();
    void messageButtonsChangeNothing();
    void tabStopsOnlyAtTheShopsButtons();
};

// An upgrade is bought for twice the level when the coins reach that far
// (level 1 costing 2) and refused otherwise with nothing changed.
void TestCoinShop::upgradeCostsTwiceTheLevel_data()
{
    // Values in a row are matched to these columns by position and type. costShown is checked
    // before the click, and the columns ending in After are checked once it is done.
    QTest::addColumn<QString>("coins");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("perTap");
    QTest::addColumn<QString>("costShown");
    QTest::addColumn<bool>("bought");
    QTest::addColumn<QString>("coinsAfter");
    QTest::addColumn<QString>("levelAfter");
    QTest::addColumn<QString>("costAfter");
    QTest::addColumn<QString>("perTapAfter");
    QTest::addColumn<int>("cptAfter");

    // The price is 2 * 3 = 6, so 6 coins leave 0, and level 4 then costs 2 * 4 = 8. This row fixes
    // that a total equal to the price is enough.
    QTest::newRow("exactly enough at level 3")
        << "6" << "3" << "3" << "6 coins"
        << true << "0" << "Level 4" << "8 coins" << "4 coins per tap" << 4;
    QTest::newRow("one short at level 3")
        << "5" << "3" << "3" << "6 coins"
        << false << "5" << "Level 3" << "6 coins" << "3 coins per tap" << 3;
    QTest::newRow("level 1 costs two")
        << "2" << "1" << "1" << "2 coins"
        << true << "0" << "Level 2" << "4 coins" << "2 coins per tap" << 2;
    // The only row that ends at one coin per tap, and so the one that checks the singular "coin".
    QTest::newRow("one coin at level 1 is short")
        << "1" << "1" << "1" << "2 coins"
        << false << "1" << "Level 1" << "2 coins" << "1 coin per tap" << 1;
    // 100 - 2 * 7 = 86, which shows that only the price is taken and only one level is gained.
    QTest::newRow("plenty")
        << "100" << "7" << "7" << "14 coins"
        << true << "86" << "Level 8" << "16 coins" << "8 coins per tap" << 8;
}

void TestCoinShop::upgradeCostsTwiceTheLevel()
{
    QFETCH(QString, coins);
    QFETCH(QString, level);
    QFETCH(QString, perTap);
    QFETCH(QString, costShown);
    QFETCH(bool, bought);
    QFETCH(QString, coinsAfter);
    QFETCH(QString, levelAfter);
    QFETCH(QString, costAfter);
    QFETCH(QString, perTapAfter);
    QFETCH(int, cptAfter);

    // Declared before the session, so it is in place when the game starts and is destroyed after
    // it.
    RecordingSoundModule sounds;
    GameSession session;
    openShop(session, coins, level, perTap);
    // Only the level was put in the save file, so a right cost here shows that the shop works it
    // out when it opens.
    QCOMPARE(Form3->TappingPowerUpgradeCost->text(), costShown);

    QTest::mouseClick(Form3->Button7, Qt::LeftButton);

    QCOMPARE(session.dialogs.messages, bought ? QStringList() : QStringList{NotEnoughCoins});
    QCOMPARE(sounds.heard(QStringLiteral("play")), bought ? QStringList{"play 1 buy.wav"} : QStringList());
    QCOMPARE(Form3->TotalCoins->text(), coinsAfter);
    QCOMPARE(Form1->TotalCoins->text(), coinsAfter);
    QCOMPARE(Form3->TappingPowerLevel->text(), levelAfter);
    QCOMPARE(Form3->TappingPowerUpgradeCost->text(), costAfter);
    QCOMPARE(Form3->Coins_per_tap->text(), perTapAfter);
    QCOMPARE(Form3->Cpt, cptAfter);
}

// Buying an upgrade writes nothing; the next save point writes the new level,
// coins per tap and total.
void TestCoinShop::upgradeWaitsForTheNextSavePoint()
{
    GameSession session;
    openShop(session, QStringLiteral("6"), QStringLiteral("3"), QStringLiteral("3"));
    // Taken after the shop is open, so that anything written during start-up is not mistaken for a
    // write by the purchase.
    const QByteArray before = session.folder.savefileBytes();

    QTest::mouseClick(Form3->Button7, Qt::LeftButton);
    QCOMPARE(session.folder.savefileBytes(), before);

    QTest::mouseClick(Form3->Button1, Qt::LeftButton);
    QCOMPARE(session.folder.savedLine(Progress::TotalCoins), QStringLiteral("0"));
    // The file holds the bare number, not the label's "4 coins per tap" or "Level 4".
    QCOMPARE(session.folder.savedLine(Progress::CoinsPerTap), QStringLiteral("4"));
    QCOMPARE(session.folder.savedLine(Progress::TappingPowerLevel), QStringLiteral("4"));
}

// When "buy.wav" has gone, the upgrade ends in the error box and is not made.
void TestCoinShop::upgradeStopsWhenTheBuySoundIsMissing()
{
    GameSession session;
    openShop(session, QStringLiteral("6"), QStringLiteral("3"), QStringLiteral("3"));
    // Removed only after the start, so the purchase is the first to miss it. The 6 coins cover the
    // price at level 3, which leaves the sound as the reason for stopping.
    session.folder.removeFile(QStringLiteral("buy.wav"));
    const QStringList before = shopState();

    QTest::mouseClick(Form3->Button7, Qt::LeftButton);

    QCOMPARE(session.dialogs.errors, QStringList{QStringLiteral("File not found")});
    QCOMPARE(shopState(), before);
}

// Each social "GO" opens its page, pays 1000 coins once, disables itself and
// saves, and stays disabled when the game starts again.
void TestCoinShop::socialBonusIsGrantedOnce_data()
{
    QTest::addColumn<ShopButton>("button");
    QTest::addColumn<ShopButton>("otherButton");
    QTest::addColumn<QString>("page");
    QTest::addColumn<Progress::Value>("bonus");

    QTest::newRow("Facebook") << &TForm3::FacebookButton << &TForm3::TwitterButton
                              << QStringLiteral(ZEPHYRAND_FACEBOOK_PAGE) << Progress::FacebookBonusClaimed;
    QTest::newRow("Twitter") << &TForm3::TwitterButton << &TForm3::FacebookButton
                             << QStringLiteral(ZEPHYRAND_TWITTER_PAGE) << Progress::TwitterBonusClaimed;
}

void TestCoinShop::socialBonusIsGrantedOnce()
{
    QFETCH(ShopButton, button);
    QFETCH(ShopButton, otherButton);
    QFETCH(QString, page);
    QFETCH(Progress::Value, bonus);

    RecordingShellOpener browser;
    GameSession session;
    openShop(session, QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("1"));

    QTest::mouseClick(Form3->*button, Qt::LeftButton);
    // The second click lands on a disabled button. Were it to count, the total would be 2005 and
    // the page would be listed twice.
    QTest::mouseClick(Form3->*button, Qt::LeftButton);

    QCOMPARE(browser.addresses, QStringList{page});
    QCOMPARE(Form3->TotalCoins->text(), QStringLiteral("1005"));
    QCOMPARE(Form1->TotalCoins->text(), QStringLiteral("1005"));
    QVERIFY(!(Form3->*button)->isEnabled());
    // Compares the whole file, so a bonus marked on the other page's line would fail. Only two
    // lines are replaced, hence the level and coins per tap given to openShop must equal the
    // defaults. SavefileLineOf counts from 1 and the list from 0.
    QStringList expected = DefaultSavefileLines();
    expected[SavefileLineOf(Progress::TotalCoins) - 1] = QStringLiteral("1005");
    expected[SavefileLineOf(bonus) - 1] = QStringLiteral("TRUE");
    QCOMPARE(session.folder.savefileLines(), expected);

    restartGame();
    QVERIFY(!(Form3->*button)->isEnabled());
    QVERIFY((Form3->*otherButton)->isEnabled());
}

// An upgrade or bonus works from the player's total as it is now, not from
// the copy the shop took when it was opened.
void TestCoinShop::purchasesStartFromTheCurrentTotals_data()
{
    QTest::addColumn<ShopButton>("button");
    QTest::addColumn<QString>("currentTotal");
    QTest::addColumn<QString>("totalAfter");
    QTest::addColumn<QStringList>("messages");

    // The shop opens with 10 coins at level 3, where an upgrade costs 6. 500 - 6 = 494, whereas
    // the old copy would give 4.
    QTest::newRow("upgrade after a game was won")
        << &TForm3::Button7 << "500" << "494" << QStringList();
    // The 10 coins seen at opening would pay for the upgrade, but the current 3 do not, so it must
    // be refused and the shop's copy brought down to 3.
    QTest::newRow("upgrade after coins were spent elsewhere")
        << &TForm3::Button7 << "3" << "3" << QStringList{NotEnoughCoins};
    QTest::newRow("bonus after a game was won")
        << &TForm3::FacebookButton << "20" << "1020" << QStringList();
}

void TestCoinShop::purchasesStartFromTheCurrentTotals()
{
    QFETCH(ShopButton, button);
    QFETCH(QString, currentTotal);
    QFETCH(QString, totalAfter);
    QFETCH(QStringList, messages);

    RecordingShellOpener browser;
    GameSession session;
    openShop(session, QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("3"));
    // Changes the totals behind the open shop. The alien total is changed too, because the shop's
    // copy of it must catch up even when the purchase is refused.
    GameProgress->setText(Progress::TotalCoins, currentTotal);
    GameProgress->setText(Progress::TotalAliens, QStringLiteral("7"));

    QTest::mouseClick(Form3->*button, Qt::LeftButton);

    QCOMPARE(session.dialogs.messages, messages);
    QCOMPARE(Form3->TotalCoins->text(), totalAfter);
    QCOMPARE(Form1->TotalCoins->text(), totalAfter);
    QCOMPARE(Form3->TotalAliens->text(), QStringLiteral("7"));
}

// The help button and "Buy" only show their message.
void TestCoinShop::messageButtonsChangeNothing_data()
{
    QTest::addColumn<ShopButton>("button");
    QTest::addColumn<QString>("message");

    // The cast makes the value exactly a ShopButton, as the column requires; a pointer to an
    // inherited member would otherwise have the base class's type.
    QTest::newRow("help") << static_cast<ShopButton>(&TForm3::Button2) << "Choose how you would like to earn extra coins.";
    QTest::newRow("buy") << &TForm3::Button6 << "Coming Soon!";
}

void TestCoinShop::messageButtonsChangeNothing()
{
    QFETCH(ShopButton, button);
    QFETCH(QString, message);

    GameSession session;
    openShop(session, QStringLiteral("50"), QStringLiteral("2"), QStringLiteral("2"));
    const QStringList before = shopState();
    const QByteArray saved = session.folder.savefileBytes();

    QTest::mouseClick(Form3->*button, Qt::LeftButton);

    QCOMPARE(session.dialogs.messages, QStringList{message});
    QCOMPARE(shopState(), before);
    QCOMPARE(session.folder.savefileBytes(), saved);
}

// Tab goes round the shop's buttons, each once, and stops nowhere else: not
// on the scrolling area that holds the offers, which has nothing to say.
void TestCoinShop::tabStopsOnlyAtTheShopsButtons()
{
    GameSession session;
    openShop(session, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"));
    // Without an active window there is no focus widget, and the key presses below would have no
    // target.
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    Form3->Button1->setFocus(Qt::TabFocusReason);

    QList<QWidget *> stops;
    // Stops when focus returns to a widget already visited. The limit of 20 presses keeps a focus
    // order that never comes round from looping forever.
    for (int press = 0; press < 20 && !stops.contains(QApplication::focusWidget()); ++press) {
        stops.append(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    const QList<QWidget *> buttons{Form3->Button1, Form3->Button2, Form3->Button3, Form3->Button7,
                                   Form3->FacebookButton, Form3->TwitterButton, Form3->Button6};
    // Ending on Button1 proves that the round closed where it began. Equal sizes, with each button
    // found among the stops, then rule out any extra stop.
    QCOMPARE(QApplication::focusWidget(), Form3->Button1);
    QCOMPARE(stops.size(), buttons.size());
    for (QWidget *button : buttons)
        QVERIFY2(stops.contains(button), qPrintable(qobject_cast<QPushButton *>(button)->accessibleName()));
}

// Supplies main with a QApplication. The .moc include has to follow because the Q_OBJECT class is
// defined in a source file rather than a header.
QTEST_MAIN(TestCoinShop)
#include "tst_coinshop.moc"
