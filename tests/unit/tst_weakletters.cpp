#include "base/Random.h"
#include "progress/WeakLetters.h"

#include <QTest>

// Practice of weak letters deals the letters missed lately more often, in
// proportion to their misses, and never leaves a letter out.
class TestWeakLetters : public QObject
{
    Q_OBJECT

private slots:
    void noMissesDealAsWithoutPractice_data();
    void noMissesDealAsWithoutPractice();
    void lettersComeAsOftenAsTheyWereMissed_data();
    void lettersComeAsOftenAsTheyWereMissed();
};

namespace {

// Games missing the letters of `missed`: "q30 E10" is q missed 30 times and
// the capital E 10, spread over `games` games; the oldest `older` games miss
// only z, many times.
std::vector<GameRecord> history(const QString &missed, int games, int older = 0)
{
    std::vector<GameRecord> records(older + games);
    for (GameRecord &record : records) {
        record.figures.seconds = 90;
        record.figures.letterKeys = 90000;
    }
    for (int i = 0; i < older; ++i)
        records[i].figures.misses[TypingFigures::LetterIndex(u'z')] = 500;
    for (const QString &item : missed.split(u' ', Qt::SkipEmptyParts)) {
        const int letter = TypingFigures::LetterIndex(item[0]);
        const int count = item.mid(1).toInt();
        for (int i = 0; i < count; ++i)
            ++records[older + i % games].figures.misses[letter];
    }
    return records;
}

} // namespace

void TestWeakLetters::noMissesDealAsWithoutPractice_data()
{
    QTest::addColumn<int>("games");
    QTest::newRow("no history") << 0;
    QTest::newRow("games without a miss") << 12;
}

// Without a letter missed lately, practice deals no weights: the strings are
// those of the game without it.
void TestWeakLetters::noMissesDealAsWithoutPractice()
{
    QFETCH(int, games);
    QVERIFY(!WeakLetters::WeightsOf(history(QString(), games)));
}

void TestWeakLetters::lettersComeAsOftenAsTheyWereMissed_data()
{
    QTest::addColumn<QString>("missed");
    QTest::addColumn<int>("older");
    QTest::addColumn<QChar>("most");
    // The letter missed half as often as `most`, or a null one.
    QTest::addColumn<QChar>("half");

    QTest::newRow("one letter missed") << "q30" << 0 << QChar(u'q') << QChar();
    QTest::newRow("twice as often as another") << "s40 e20 k3" << 0 << QChar(u's') << QChar(u'e');
    QTest::newRow("a capital's misses count with its letter") << "T30 t10 r20" << 0 << QChar(u't') << QChar(u'r');
    QTest::newRow("misses older than the recent games do not count") << "b12 n6" << 20 << QChar(u'b') << QChar(u'n');
}

// With a fixed seed, of many letters dealt, the letter missed most comes at
// least one and a half times as often as without practice, one missed half
// as often about half as often as it, and every letter comes.
void TestWeakLetters::lettersComeAsOftenAsTheyWereMissed()
{
    QFETCH(QString, missed);
    QFETCH(int, older);
    QFETCH(QChar, most);
    QFETCH(QChar, half);

    const std::optional<LetterWeights> weights = WeakLetters::WeightsOf(history(missed, WeakLetters::RecentGames, older));
    QVERIFY(weights);
    RandSeed(20270103);
    std::array<int, 26> dealt{};
    int letters = 0;
    for (int i = 0; i < 10000; ++i) {
        const QString word = RandomLetters(Difficulty::Medium, false, &*weights);
        QVERIFY(word.size() == 5 || word.size() == 6);
        for (const QChar letter : word)
            ++dealt[letter.unicode() - u'a'];
        letters += int(word.size());
    }
    const double uniform = letters / 26.0;
    QVERIFY2(dealt[most.unicode() - u'a'] >= 1.5 * uniform,
             qPrintable(QStringLiteral("%1 came %2 times, uniform %3").arg(most).arg(dealt[most.unicode() - u'a']).arg(uniform)));
    for (int letter = 0; letter < 26; ++letter)
        QVERIFY2(dealt[letter] > 0, qPrintable(QStringLiteral("%1 never came").arg(QChar(u'a' + letter))));
    if (!half.isNull()) {
        const double ratio = double(dealt[most.unicode() - u'a']) / dealt[half.unicode() - u'a'];
        QVERIFY2(ratio > 1.7 && ratio < 2.3, qPrintable(QString::number(ratio)));
    }
}

QTEST_GUILESS_MAIN(TestWeakLetters)
#include "tst_weakletters.moc"
