#include "base/GameError.h"
#include "progress/GameRules.h"
#include "progress/Progress.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <limits>

// The moves on the player's progress, with no window: what each does to the
// texts, where the numbers end, and that a damaged text stops a move whole.

using Move = std::function<void(Progress &)>;
Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(Progress::Value)

namespace {

constexpr int Top = std::numeric_limits<int>::max();
const QString TopText = QString::number(Top);

using Texts = std::array<QString, Progress::ValueCount>;

Texts textsOf(const Progress &progress)
{
    Texts texts;
    for (int value = 0; value < Progress::ValueCount; ++value)
        texts[value] = progress.text(Progress::Value(value));
    return texts;
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void damagedTextStopsTheMoveWhole_data();
    void damagedTextStopsTheMoveWhole();
    void movesSaturateAtTheTop_data();
    void movesSaturateAtTheTop();
    void bonusClaimedTwicePaysOnce_data();
    void bonusClaimedTwicePaysOnce();
    void topLevelCostsAndKeepsTheTopLevel();
    void damagedLevelShowsNoCost();
};

// Each move reads every number it needs before it changes anything, so a
// text that holds no number leaves all the progress as it was.
void TestProgress::damagedTextStopsTheMoveWhole_data()
{
    QTest::addColumn<Move>("move");
    QTest::addColumn<Progress::Value>("damaged");
    QTest::addColumn<QString>("text");

    const Move bank = [](Progress &p) { p.BankCoins(10); };
    const Move spend = [](Progress &p) { p.SpendCoins(10); };
    const Move buy = [](Progress &p) { p.BuyAlien(AlienKind::Giant); };
    const Move upgrade = [](Progress &p) { p.UpgradeTappingPower(); };
    const Move claim = [](Progress &p) { p.ClaimBonus(Progress::TwitterBonusClaimed); };

    QTest::newRow("bank, coins") << bank << Progress::TotalCoins << QStringLiteral("12 coins");
    QTest::newRow("spend, coins") << spend << Progress::TotalCoins << QString();
    QTest::newRow("buy, coins") << buy << Progress::TotalCoins << QStringLiteral("5000x");
    QTest::newRow("buy, aliens") << buy << Progress::TotalAliens << QStringLiteral("many");
    QTest::newRow("buy, owned") << buy << Progress::GiantAlien << QStringLiteral("two owned");
    QTest::newRow("buy, owned without blank") << buy << Progress::GiantAlien << QStringLiteral("2owned");
    QTest::newRow("upgrade, coins") << upgrade << Progress::TotalCoins << QStringLiteral("lots");
    QTest::newRow("upgrade, level") << upgrade << Progress::TappingPowerLevel << QStringLiteral("Level one");
    QTest::newRow("upgrade, level without prefix") << upgrade << Progress::TappingPowerLevel << QStringLiteral("3");
    QTest::newRow("upgrade, coins per tap") << upgrade << Progress::CoinsPerTap << QStringLiteral("one coin per tap");
    QTest::newRow("claim, coins") << claim << Progress::TotalCoins << QStringLiteral("9 999");
}

void TestProgress::damagedTextStopsTheMoveWhole()
{
    QFETCH(Move, move);
    QFETCH(Progress::Value, damaged);
    QFETCH(QString, text);

    Progress progress;
    progress.setText(Progress::TotalCoins, QStringLiteral("5000"));
    progress.setText(damaged, text);
    const Texts before = textsOf(progress);
    QSignalSpy changes(&progress, &Progress::changed);

    QVERIFY_THROWS_EXCEPTION(GameError, move(progress));
    QCOMPARE(textsOf(progress), before);
    QCOMPARE(changes.count(), 0);
}

// Totals and counts stop at the largest number a save line holds instead of
// turning negative.
void TestProgress::movesSaturateAtTheTop_data()
{
    QTest::addColumn<Move>("move");
    QTest::addColumn<Progress::Value>("value");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");

    QTest::newRow("banked coins") << Move([](Progress &p) { p.BankCoins(1000); }) << Progress::TotalCoins
                                  << QString::number(Top - 10) << TopText;
    QTest::newRow("bonus coins") << Move([](Progress &p) { p.ClaimBonus(Progress::FacebookBonusClaimed); })
                                 << Progress::TotalCoins << QString::number(Top - SocialBonus + 1) << TopText;
    QTest::newRow("spent from the bottom") << Move([](Progress &p) { p.SpendCoins(Top); })
                                           << Progress::TotalCoins << QString::number(-10)
                                           << QString::number(std::numeric_limits<int>::min());
    QTest::newRow("aliens") << Move([](Progress &p) { p.BuyAlien(AlienKind::Standard); }) << Progress::TotalAliens
                            << TopText << TopText;
    QTest::newRow("owned") << Move([](Progress &p) { p.BuyAlien(AlienKind::MutantGiant); })
                           << Progress::MutantGiantAlien << TopText + QStringLiteral(" owned")
                           << TopText + QStringLiteral(" owned");
    QTest::newRow("coins per tap") << Move([](Progress &p) { p.UpgradeTappingPower(); }) << Progress::CoinsPerTap
                                   << TopText + QStringLiteral(" coins per tap")
                                   << TopText + QStringLiteral(" coins per tap");
}

void TestProgress::movesSaturateAtTheTop()
{
    QFETCH(Move, move);
    QFETCH(Progress::Value, value);
    QFETCH(QString, start);
    QFETCH(QString, end);

    Progress progress;
    if (value != Progress::TotalCoins)
        progress.setText(Progress::TotalCoins, QStringLiteral("100000"));
    progress.setText(value, start);
    move(progress);
    QCOMPARE(progress.text(value), end);
}

// A bonus is paid once: the second claim of a claimed bonus changes nothing.
// Only the exact "TRUE" marks it claimed, as the save file writes it.
void TestProgress::bonusClaimedTwicePaysOnce_data()
{
    QTest::addColumn<Progress::Value>("bonus");
    QTest::addColumn<Progress::Value>("other");

    QTest::newRow("Facebook") << Progress::FacebookBonusClaimed << Progress::TwitterBonusClaimed;
    QTest::newRow("Twitter") << Progress::TwitterBonusClaimed << Progress::FacebookBonusClaimed;
}

void TestProgress::bonusClaimedTwicePaysOnce()
{
    QFETCH(Progress::Value, bonus);
    QFETCH(Progress::Value, other);

    Progress progress;
    progress.setText(Progress::TotalCoins, QStringLiteral("7"));
    progress.ClaimBonus(bonus);
    QCOMPARE(progress.text(Progress::TotalCoins), QString::number(7 + SocialBonus));
    QCOMPARE(progress.text(bonus), QStringLiteral("TRUE"));
    QCOMPARE(progress.text(other), QStringLiteral("FALSE"));

    QSignalSpy changes(&progress, &Progress::changed);
    progress.ClaimBonus(bonus);
    QCOMPARE(progress.text(Progress::TotalCoins), QString::number(7 + SocialBonus));
    QCOMPARE(changes.count(), 0);

    // The other bonus is still there to claim.
    progress.ClaimBonus(other);
    QCOMPARE(progress.text(Progress::TotalCoins), QString::number(7 + 2 * SocialBonus));

    // A flag read back as "true" is not a claim.
    Progress loaded;
    loaded.setText(bonus, QStringLiteral("true"));
    loaded.ClaimBonus(bonus);
    QCOMPARE(loaded.text(Progress::TotalCoins), QString::number(SocialBonus));
    QCOMPARE(loaded.text(bonus), QStringLiteral("TRUE"));
}

// At the top level the next one costs the most coins there are, and buying
// it keeps the level where it is.
void TestProgress::topLevelCostsAndKeepsTheTopLevel()
{
    Progress progress;
    progress.setText(Progress::TappingPowerLevel, QStringLiteral("Level ") + TopText);
    QCOMPARE(progress.upgradeCostText(), TopText + QStringLiteral(" coins"));

    progress.setText(Progress::TotalCoins, TopText);
    progress.setText(Progress::CoinsPerTap, QStringLiteral("7 coins per tap"));
    progress.UpgradeTappingPower();
    QCOMPARE(progress.text(Progress::TotalCoins), QStringLiteral("0"));
    QCOMPARE(progress.text(Progress::TappingPowerLevel), QStringLiteral("Level ") + TopText);
    QCOMPARE(progress.text(Progress::CoinsPerTap), QStringLiteral("8 coins per tap"));
    QCOMPARE(progress.upgradeCostText(), TopText + QStringLiteral(" coins"));

    // One level below the top, the price has already reached it.
    progress.setText(Progress::TappingPowerLevel, QStringLiteral("Level ") + QString::number(Top / 2 + 1));
    QCOMPARE(progress.upgradeCostText(), TopText + QStringLiteral(" coins"));
}

// A level that is no number shows no cost instead of an error, so the coin
// shop still opens; the upgrade itself then stops with the error.
void TestProgress::damagedLevelShowsNoCost()
{
    Progress progress;
    QCOMPARE(progress.upgradeCostText(), QStringLiteral("2 coins"));
    progress.setText(Progress::TappingPowerLevel, QStringLiteral("Level ?"));
    QCOMPARE(progress.upgradeCostText(), QString());
}

QTEST_GUILESS_MAIN(TestProgress)
#include "tst_progress.moc"
