#include "GameSession.h"
#include "RecordingSoundModule.h"

#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_Home.h"
#include "sound/SoundPlayer.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace {

const QString NotEnoughCoins = QStringLiteral("You do not have enough coins to buy this alien");

struct AlienRow
{
    QPushButton *buy;
    QLabel *owned;
};

AlienRow alienRow(int row)
{
    const AlienRow rows[] = {
        {Form5->Button3, Form5->StandardAlien},
        {Form5->Button4, Form5->MutantStandardAlien},
        {Form5->Button5, Form5->GiantAlien},
        {Form5->Button6, Form5->MutantGiantAlien},
    };
    return rows[row];
}

// Starts the game from a save file with the given lines changed and opens the
// alien shop with "Get more" beside Total Aliens on the profile page.
void openShop(GameSession &session, const QList<std::pair<Progress::Value, QString>> &savefile)
{
    session.folder.writeSavefileWith(savefile);
    session.start();
    Form1->TabControl1->setCurrentIndex(1);
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
}

void buy(int row)
{
    QTest::mouseClick(alienRow(row).buy, Qt::LeftButton);
}

// The shop's copies and the home screen's master totals agree on both values.
void compareTotals(const QString &coins, const QString &aliens)
{
    QCOMPARE(Form5->TotalCoins->text(), coins);
    QCOMPARE(Form1->TotalCoins->text(), coins);
    QCOMPARE(Form5->TotalAliens->text(), aliens);
    QCOMPARE(Form1->TotalAliens->text(), aliens);
}

} // namespace

class TestAlienShop : public QObject
{
    Q_OBJECT

private slots:
    void exactPriceBuysOneAlien_data();
    void exactPriceBuysOneAlien();
    void oneCoinShortIsRefused_data();
    void oneCoinShortIsRefused();
    void leavingOrClosingSavesPurchases_data();
    void leavingOrClosingSavesPurchases();
    void purchaseStartsFromTheHomeTotals_data();
    void purchaseStartsFromTheHomeTotals();
    void damagedTextTakesNoCoins_data();
    void damagedTextTakesNoCoins();
    void missingBuySoundTakesNoCoins_data();
    void missingBuySoundTakesNoCoins();
    void helpButtonExplainsTheShop();
    void barTextsStandOutFromTheirBars_data();
    void barTextsStandOutFromTheirBars();
};

// Each row sells its alien for its price exactly, with the buy sound, and
// both copies of the totals follow.
void TestAlienShop::exactPriceBuysOneAlien_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("price");

    QTest::newRow("standard") << 0 << 100;
    QTest::newRow("mutant standard") << 1 << 250;
    QTest::newRow("giant") << 2 << 500;
    QTest::newRow("mutant giant") << 3 << 1000;
}

void TestAlienShop::exactPriceBuysOneAlien()
{
    QFETCH(int, row);
    QFETCH(int, price);
    RecordingSoundModule sounds;
    GameSession session;
    openShop(session, {{Progress::TotalCoins, QString::number(price)}, {Progress::TotalAliens, QStringLiteral("7")}, {Progress::OwnedValue(AlienKind(row)), QStringLiteral("2 owned")}});

    buy(row);

    QCOMPARE(session.dialogs.messages, QStringList());
    QCOMPARE(session.dialogs.errors, QStringList());
    compareTotals(QStringLiteral("0"), QStringLiteral("8"));
    QCOMPARE(alienRow(row).owned->text(), QStringLiteral("3 owned"));
    for (int other = 0; other < 4; ++other) {
        if (other != row)
            QCOMPARE(alienRow(other).owned->text(), QStringLiteral("0 owned"));
    }
    QCOMPARE(sounds.heard(QStringLiteral("play")), QStringList{"play 1 buy.wav"});
}

// One coin below the price gets the refusal, and nothing changes or sounds.
void TestAlienShop::oneCoinShortIsRefused_data()
{
    exactPriceBuysOneAlien_data();
}

void TestAlienShop::oneCoinShortIsRefused()
{
    QFETCH(int, row);
    QFETCH(int, price);
    const QString coins = QString::number(price - 1);
    RecordingSoundModule sounds;
    GameSession session;
    openShop(session, {{Progress::TotalCoins, coins}, {Progress::TotalAliens, QStringLiteral("7")}, {Progress::OwnedValue(AlienKind(row)), QStringLiteral("2 owned")}});

    buy(row);

    QCOMPARE(session.dialogs.messages, QStringList{NotEnoughCoins});
    compareTotals(coins, QStringLiteral("7"));
    QCOMPARE(alienRow(row).owned->text(), QStringLiteral("2 owned"));
    QCOMPARE(sounds.heard(QStringLiteral("play")), QStringList());
}

// A purchase reaches the save file when the shop is left with "<<" or closed
// with the window's close control, not before.
void TestAlienShop::leavingOrClosingSavesPurchases_data()
{
    QTest::addColumn<bool>("closeControl");

    QTest::newRow("back button") << false;
    QTest::newRow("close control") << true;
}

void TestAlienShop::leavingOrClosingSavesPurchases()
{
    QFETCH(bool, closeControl);
    GameSession session;
    openShop(session, {{Progress::TotalCoins, QStringLiteral("350")}});
    buy(0);
    buy(1);
    QCOMPARE(session.folder.savefileLines().mid(1, 7),
             QStringList({"350", "0", "//Types of aliens amount:", "0 owned", "0 owned", "0 owned", "0 owned"}));

    if (closeControl)
        QVERIFY(Form5->close());
    else
        QTest::mouseClick(Form5->Button1, Qt::LeftButton);

    QVERIFY(!Form5->isVisible());
    QCOMPARE(session.dialogs.errors, QStringList());
    QCOMPARE(session.folder.savefileLines().mid(1, 7),
             QStringList({"0", "2", "//Types of aliens amount:", "1 owned", "1 owned", "0 owned", "0 owned"}));
}

// A game banked or coins spent elsewhere while the shop stayed open count at
// the next purchase, and the purchase never writes an older total back.
void TestAlienShop::purchaseStartsFromTheHomeTotals_data()
{
    QTest::addColumn<QString>("homeCoins");
    QTest::addColumn<QString>("coinsAfter");
    QTest::addColumn<QString>("aliensAfter");
    QTest::addColumn<QString>("ownedAfter");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("game banked meanwhile") << "1000" << "900" << "6" << "1 owned" << QStringList();
    QTest::newRow("coins spent meanwhile") << "50" << "50" << "5" << "0 owned" << QStringList{NotEnoughCoins};
}

void TestAlienShop::purchaseStartsFromTheHomeTotals()
{
    QFETCH(QString, homeCoins);
    QFETCH(QString, coinsAfter);
    QFETCH(QString, aliensAfter);
    QFETCH(QString, ownedAfter);
    QFETCH(QStringList, messages);
    GameSession session;
    openShop(session, {{Progress::TotalCoins, QStringLiteral("100")}});
    QCOMPARE(Form5->TotalCoins->text(), QStringLiteral("100"));

    GameProgress->setText(Progress::TotalCoins, homeCoins);
    GameProgress->setText(Progress::TotalAliens, QStringLiteral("5"));
    buy(0);

    QCOMPARE(session.dialogs.messages, messages);
    compareTotals(coinsAfter, aliensAfter);
    QCOMPARE(Form5->StandardAlien->text(), ownedAfter);
}

// A count that does not read as a number (from a damaged save file) stops the
// purchase with the conversion error before a coin is taken or a total raised.
void TestAlienShop::damagedTextTakesNoCoins_data()
{
    QTest::addColumn<Progress::Value>("value");
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("error");

    QTest::newRow("owned without a blank") << Progress::StandardAlien << "many" << "'' is not a valid integer value";
    QTest::newRow("owned count not a number") << Progress::StandardAlien << "lots owned" << "'lots' is not a valid integer value";
    QTest::newRow("total aliens not a number") << Progress::TotalAliens << "few" << "'few' is not a valid integer value";
}

void TestAlienShop::damagedTextTakesNoCoins()
{
    QFETCH(Progress::Value, value);
    QFETCH(QString, damaged);
    QFETCH(QString, error);
    RecordingSoundModule sounds;
    GameSession session;
    openShop(session, {{Progress::TotalCoins, QStringLiteral("100")}, {value, damaged}});
    const QString aliens = Form1->TotalAliens->text();
    const QString owned = Form5->StandardAlien->text();

    buy(0);

    QCOMPARE(session.dialogs.errors, QStringList{error});
    compareTotals(QStringLiteral("100"), aliens);
    QCOMPARE(Form5->StandardAlien->text(), owned);
    QCOMPARE(sounds.heard(QStringLiteral("play")), QStringList());
}

// With "buy.wav" gone from the game folder the purchase stops at the sound
// with "File not found", before any coin is taken, also with the sounds off.
void TestAlienShop::missingBuySoundTakesNoCoins_data()
{
    QTest::addColumn<bool>("soundsOn");

    QTest::newRow("sounds on") << true;
    QTest::newRow("sounds off") << false;
}

void TestAlienShop::missingBuySoundTakesNoCoins()
{
    RecordingSoundModule sounds;
    QFETCH(bool, soundsOn);
    GameSession session;
    openShop(session, {{Progress::TotalCoins, QStringLiteral("100")}});
    SoundPlayer::setSoundsOn(soundsOn);
    session.folder.removeFile(QStringLiteral("buy.wav"));

    buy(0);

    QCOMPARE(session.dialogs.errors, QStringList{QStringLiteral("File not found")});
    compareTotals(QStringLiteral("100"), QStringLiteral("0"));
    QCOMPARE(Form5->StandardAlien->text(), QStringLiteral("0 owned"));
    QCOMPARE(sounds.heard(QStringLiteral("play")), QStringList());
}

// The help button tells the player what the shop is for.
void TestAlienShop::helpButtonExplainsTheShop()
{
    GameSession session;
    openShop(session, {});

    QTest::mouseClick(Form5->Button2, Qt::LeftButton);

    QCOMPARE(session.dialogs.messages, QStringList{QStringLiteral("Choose how you would like to get more aliens.")});
}

// The title and the totals captions keep the desktop's look over the black
// page, so they never vanish into it.
void TestAlienShop::barTextsStandOutFromTheirBars_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("title") << "Get More Aliens";
    QTest::newRow("coins caption") << "Total Coins:";
    QTest::newRow("aliens caption") << "Total Aliens:";
}

void TestAlienShop::barTextsStandOutFromTheirBars()
{
    QFETCH(QString, text);
    GameSession session;
    openShop(session, {});

    const QList<QLabel *> labels = Form5->findChildren<QLabel *>();
    const auto found = std::find_if(labels.begin(), labels.end(),
                                    [&text](const QLabel *label) { return label->text() == text; });
    QVERIFY(found != labels.end());
    const QLabel *label = *found;
    const QColor bar = label->parentWidget()->palette().color(QPalette::Window);
    QVERIFY(label->parentWidget()->autoFillBackground());
    QVERIFY(label->palette().color(QPalette::WindowText) != bar);
    QVERIFY(bar != Form5->palette().color(QPalette::Window));
}

QTEST_MAIN(TestAlienShop)
#include "tst_alienshop.moc"
