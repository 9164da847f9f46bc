#include "base/Random.h"
#include "progress/GameRules.h"

#include <QTest>

Q_DECLARE_METATYPE(Difficulty)

class TestGameRules : public QObject
{
    Q_OBJECT

private slots:
    void difficultiesDealAndPay_data();
    void difficultiesDealAndPay();
    void pricesFollowTheirRules();
    void lengthFollowsTheDifficulty_data();
    void lengthFollowsTheDifficulty();
    void capitalsComeOnlyWithTheSwitch_data();
    void capitalsComeOnlyWithTheSwitch();
    void drawsComeInTheGameOrder_data();
    void drawsComeInTheGameOrder();

private:
    // Many strings from one seed, enough for every length and case to show up.
    static QStringList manyWords(Difficulty difficulty, bool capitals);
};

namespace {

constexpr int Samples = 400;

bool hasSmall(const QString &word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

bool hasCapital(const QString &word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

bool onlyLetters(const QString &word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

// The draws the game makes for one string, replayed one by one.
QString replayedWord(int shorterLength, bool capitals)
{
    const int length = shorterLength + Random(2);
    QString word;
    for (int i = 0; i < length; ++i) {
        const bool capital = capitals && Random(2) == 1;
        const QChar letter(u'a' + Random(26));
        word += capital ? letter.toUpper() : letter;
    }
    return word;
}

} // namespace

QStringList TestGameRules::manyWords(Difficulty difficulty, bool capitals)
{
    RandSeed(20240611);
    QStringList words;
    for (int i = 0; i < Samples; ++i)
        words.append(RandomLetters(difficulty, capitals));
    return words;
}

// Each difficulty has its button caption, its description on the home screen
// and its reward; before the first choice nothing is dealt or paid.
void TestGameRules::difficultiesDealAndPay_data()
{
    QTest::addColumn<Difficulty>("difficulty");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("reward");

    QTest::newRow("Easy") << Difficulty::Easy << "Easy" << "Words 3 to 4 letters long." << 2;
    QTest::newRow("Medium") << Difficulty::Medium << "Medium" << "Words 5 to 6 letters long." << 4;
    QTest::newRow("Hard") << Difficulty::Hard << "Hard" << "Words 7 to 8 letters long." << 6;
}

void TestGameRules::difficultiesDealAndPay()
{
    QFETCH(Difficulty, difficulty);
    const DifficultyRule *rule = RuleOf(difficulty);
    QVERIFY(rule);
    QTEST(rule->name.toString(), "name");
    QTEST(LengthDescription(*rule), "description");
    QTEST(RewardOf(difficulty), "reward");

    QCOMPARE(RuleOf(Difficulty::None), nullptr);
    QCOMPARE(RewardOf(Difficulty::None), 0);
    QCOMPARE(RandomLetters(Difficulty::None, true), QString());
}

// Upgrades cost twice the level (level 1 too) and stop at the largest total;
// the aliens keep their prices in the shop's order.
void TestGameRules::pricesFollowTheirRules()
{
    QCOMPARE(UpgradePrice(1), 2);
    QCOMPARE(UpgradePrice(3), 6);
    QCOMPARE(UpgradePrice(2000000000), 2147483647);

    QList<int> prices;
    for (const AlienRule &alien : AlienRules())
        prices.append(alien.price);
    QCOMPARE(prices, (QList<int>{100, 250, 500, 1000}));
    QCOMPARE(RuleOf(AlienKind::Giant).name.toString(), QStringLiteral("Giant Alien"));
}

// Each difficulty deals strings of its two lengths, both of them, and no other.
void TestGameRules::lengthFollowsTheDifficulty_data()
{
    QTest::addColumn<Difficulty>("difficulty");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<int>("shorter");

    QTest::newRow("Easy") << Difficulty::Easy << false << 3;
    QTest::newRow("Medium") << Difficulty::Medium << false << 5;
    QTest::newRow("Hard") << Difficulty::Hard << false << 7;
    QTest::newRow("Easy with capitals") << Difficulty::Easy << true << 3;
    QTest::newRow("Hard with capitals") << Difficulty::Hard << true << 7;
}

void TestGameRules::lengthFollowsTheDifficulty()
{
    QFETCH(Difficulty, difficulty);
    QFETCH(bool, capitals);
    QFETCH(int, shorter);

    QMap<int, int> lengths;
    for (const QString &word : manyWords(difficulty, capitals))
        ++lengths[word.size()];
    QCOMPARE(lengths.keys(), QList<int>({shorter, shorter + 1}));
}

// With the switch off every letter is small; with it on both cases come up,
// within one string as well.
void TestGameRules::capitalsComeOnlyWithTheSwitch_data()
{
    QTest::addColumn<Difficulty>("difficulty");
    QTest::addColumn<bool>("capitals");

    QTest::newRow("Easy, switch off") << Difficulty::Easy << false;
    QTest::newRow("Hard, switch off") << Difficulty::Hard << false;
    QTest::newRow("Easy, switch on") << Difficulty::Easy << true;
    QTest::newRow("Hard, switch on") << Difficulty::Hard << true;
}

void TestGameRules::capitalsComeOnlyWithTheSwitch()
{
    QFETCH(Difficulty, difficulty);
    QFETCH(bool, capitals);

    const QStringList words = manyWords(difficulty, capitals);
    const auto count = [&words](auto test) { return std::count_if(words.begin(), words.end(), test); };
    QCOMPARE(count(onlyLetters), qsizetype(words.size()));
    QCOMPARE(count(hasCapital) > 0, capitals);
    QCOMPARE(count(hasSmall) > 0, true);
    const auto mixed = count([](const QString &word) { return hasSmall(word) && hasCapital(word); });
    QCOMPARE(mixed > 0, capitals);
}

// One length draw, then per letter the case draw (only with capitals on) and
// the letter draw: a seeded game deals exactly the replayed strings and leaves
// the generator where the replay leaves it.
void TestGameRules::drawsComeInTheGameOrder_data()
{
    QTest::addColumn<Difficulty>("difficulty");
    QTest::addColumn<int>("shorter");
    QTest::addColumn<bool>("capitals");

    QTest::newRow("Easy") << Difficulty::Easy << 3 << false;
    QTest::newRow("Medium") << Difficulty::Medium << 5 << false;
    QTest::newRow("Hard") << Difficulty::Hard << 7 << false;
    QTest::newRow("Easy with capitals") << Difficulty::Easy << 3 << true;
    QTest::newRow("Medium with capitals") << Difficulty::Medium << 5 << true;
    QTest::newRow("Hard with capitals") << Difficulty::Hard << 7 << true;
}

void TestGameRules::drawsComeInTheGameOrder()
{
    QFETCH(Difficulty, difficulty);
    QFETCH(int, shorter);
    QFETCH(bool, capitals);

    for (quint32 seed : {1u, 77u, 4096u}) {
        RandSeed(seed);
        const QStringList dealt = {RandomLetters(difficulty, capitals), RandomLetters(difficulty, capitals),
                                   RandomLetters(difficulty, capitals)};
        const int nextDraw = Random(1000000);

        RandSeed(seed);
        const QStringList replayed = {replayedWord(shorter, capitals), replayedWord(shorter, capitals),
                                      replayedWord(shorter, capitals)};
        QCOMPARE(dealt, replayed);
        QCOMPARE(nextDraw, Random(1000000));
    }
}

QTEST_GUILESS_MAIN(TestGameRules)
#include "tst_gamerules.moc"
