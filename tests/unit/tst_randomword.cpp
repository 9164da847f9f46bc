/*
 * Checks the strings RandomWord deals against the difficulty and the capitals switch, both set on
 * Form1 before any string is drawn. Each test function run gets its own GameSession from init(),
 * and cleanup() ends it. Two tests take a large sample through manyWords() and look at its lengths
 * and letter cases. The third seeds the generator, lets the game deal, seeds it again with the
 * same number and repeats the draws through replayedWord(), so the order and number of draws must
 * agree as well as the letters.
 */
#include "GameSession.h"

#include "platform/Random.h"
#include "platform/ToggleSwitch.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_Typing.h"

#include <QTest>

#include <memory>

class TestRandomWord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lengthFollowsTheDifficulty_data();
    void lengthFollowsTheDifficulty();
    void capitalsComeOnlyWithTheSwitch_data();
    void capitalsComeOnlyWithTheSwitch();
    void drawsComeInTheGameOrder_data();
    void drawsComeInTheGameOrder();

private:
    // Many strings from one seed, enough for every length and case to show up.
    static QStringList manyWords(const QString &difficulty, bool capitals);

    std::unique_ptr<GameSession> m_session;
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
    // The draw adds 0 or 1: from a shorter length of 3 come strings of 3 or 4 letters.
    const int length = shorterLength + Random(2);
    QString word;
    for (int i = 0; i < length; ++i) {
        // With capitals off the && stops before Random(2), so no draw is spent on the case.
        // Swapping the two operands would use up one draw per letter and shift each one after it.
        const bool capital = capitals && Random(2) == 1;
        const QChar letter(u'a' + Random(26));
        word += capital ? letter.toUpper() : letter;
    }
    return word;
}

} // namespace

void TestRandomWord::init()
{
    m_session = std::make_unique<GameSession>();
    m_session->start();
}

void TestRandomWord::cleanup()
{
    // Ends the old session before init() builds the next one. Left to the assignment there, the
    // new session would be constructed while the old one still existed.
    m_session.reset();
}

QStringList TestRandomWord::manyWords(const QString &difficulty, bool capitals)
{
    Form1->Difficulty = difficulty;
    Form1->Switch1->setChecked(capitals);
    // A fixed seed makes a failure repeatable: the same settings give the same sample on each run.
    RandSeed(20240611);
    QStringList words;
    for (int i = 0; i < Samples; ++i)
        words.append(RandomWord());
    return words;
}

// Each difficulty deals strings of its two lengths, both of them, and no other.
void TestRandomWord::lengthFollowsTheDifficulty_data()
{
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<int>("shorter");

    QTest::newRow("Easy") << "Easy" << false << 3;
    QTest::newRow("Medium") << "Medium" << false << 5;
    QTest::newRow("Hard") << "Hard" << false << 7;
    QTest::newRow("Easy with capitals") << "Easy" << true << 3;
    QTest::newRow("Hard with capitals") << "Hard" << true << 7;
}

void TestRandomWord::lengthFollowsTheDifficulty()
{
    QFETCH(QString, difficulty);
    QFETCH(bool, capitals);
    QFETCH(int, shorter);

    QMap<int, int> lengths;
    for (const QString &word : manyWords(difficulty, capitals))
        ++lengths[word.size()];
    // QMap keeps its keys sorted, so the order in which the lengths came up doesn't matter. For
    // Easy the keys must be exactly 3 and 4; a missing length fails just as a third one does.
    QCOMPARE(lengths.keys(), QList<int>({shorter, shorter + 1}));
}

// With the switch off every letter is small; with it on both cases come up,
// within one string as well.
void TestRandomWord::capitalsComeOnlyWithTheSwitch_data()
{
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<bool>("capitals");

    QTest::newRow("Easy, switch off") << "Easy" << false;
    QTest::newRow("Hard, switch off") << "Hard" << false;
    QTest::newRow("Easy, switch on") << "Easy" << true;
    QTest::newRow("Hard, switch on") << "Hard" << true;
}

void TestRandomWord::capitalsComeOnlyWithTheSwitch()
{
    QFETCH(QString, difficulty);
    QFETCH(bool, capitals);

    const QStringList words = manyWords(difficulty, capitals);
    const auto count = [&words](auto test) { return std::count_if(words.begin(), words.end(), test); };
    QCOMPARE(count(onlyLetters), qsizetype(words.size()));
    QCOMPARE(count(hasCapital) > 0, capitals);
    QCOMPARE(count(hasSmall) > 0, true);
    // Without this count, a sample of all-small and all-capital strings would pass the two checks
    // above.
    const auto mixed = count([](const QString &word) { return hasSmall(word) && hasCapital(word); });
    QCOMPARE(mixed > 0, capitals);
}

// One length draw, then per letter the case draw (only with capitals on) and
// the letter draw: a seeded game deals exactly the replayed strings and leaves
// the generator where the replay leaves it.
void TestRandomWord::drawsComeInTheGameOrder_data()
{
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<int>("shorter");
    QTest::addColumn<bool>("capitals");

    QTest::newRow("Easy") << "Easy" << 3 << false;
    QTest::newRow("Medium") << "Medium" << 5 << false;
    QTest::newRow("Hard") << "Hard" << 7 << false;
    QTest::newRow("Easy with capitals") << "Easy" << 3 << true;
    QTest::newRow("Medium with capitals") << "Medium" << 5 << true;
    QTest::newRow("Hard with capitals") << "Hard" << 7 << true;
}

void TestRandomWord::drawsComeInTheGameOrder()
{
    QFETCH(QString, difficulty);
    QFETCH(int, shorter);
    QFETCH(bool, capitals);

    Form1->Difficulty = difficulty;
    Form1->Switch1->setChecked(capitals);
    for (quint32 seed : {1u, 77u, 4096u}) {
        RandSeed(seed);
        // A braced list is evaluated from left to right, so the first string takes the first
        // draws, here and in the replay below.
        const QStringList dealt = {RandomWord(), RandomWord(), RandomWord()};
        // One more draw shows where the generator stands after three strings. A surplus draw at
        // the end of the last string would leave the strings equal but change this number.
        const int nextDraw = Random(1000000);

        RandSeed(seed);
        const QStringList replayed = {replayedWord(shorter, capitals), replayedWord(shorter, capitals),
                                      replayedWord(shorter, capitals)};
        QCOMPARE(dealt, replayed);
        QCOMPARE(nextDraw, Random(1000000));
    }
}

QTEST_MAIN(TestRandomWord)
#include "tst_randomword.moc"
