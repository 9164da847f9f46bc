/*
 * Checks how keystrokes become the figures of a game: letters counted, right and missed, pace,
 * speeds and accuracy. Two tests replay a row's keys one by one, handing CountEdit the entry
 * before and after each key with the string wanted, and move to the next string once the entry
 * equals it. One test makes a single edit at any place in an entry, and one sets the counts by
 * hand to look at the percentage alone. Every run of a test starts with its own TypingFigures, so
 * no count carries over between rows.
 */
#include "progress/TypingFigures.h"

#include <QTest>

// The figures of a game follow from its keystrokes by one definition each.
class TestTypingFigures : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills a table, and its partner then
    // runs once for each row.
    void figuresOfAGame_data();
    void figuresOfAGame();
    void editsAnywhereInTheEntry_data();
    void editsAnywhereInTheEntry();
    void figuresOfEachLetter_data();
    void figuresOfEachLetter();
    void accuracyNeverRoundsToAWholeScore_data();
    void accuracyNeverRoundsToAWholeScore();
};

namespace {

// Plays the keys as the entry takes them: a letter is typed at the end, '<'
// is Backspace. A string typed whole is scored and the next one dealt.
TypingFigures play(const QStringList &strings, const QString &keys, int seconds)
{
    TypingFigures figures;
    figures.seconds = seconds;
    QString entry;
    // Index of the string being typed. Past the last one, value() gives an empty string instead of
    // failing, so an entry emptied by '<' after the last string would count as one more string
    // done; the rows end before that.
    qsizetype dealt = 0;
    for (const QChar key : keys) {
        const QString before = entry;
        if (key == u'<')
            entry.chop(1);
        else
            entry += key;
        // Counted before the comparison below clears the entry, or the letter that completes a
        // string would be lost.
        figures.CountEdit(before, entry, strings.value(dealt));
        if (entry == strings.value(dealt)) {
            ++figures.strings;
            ++dealt;
            entry.clear();
        }
    }
    return figures;
}

// Letters each with its count, as "a1b2"; with `timed`, milliseconds and
// count as "b150/1".
QString perLetter(const std::array<int, TypingFigures::LetterCount> &counts,
                  const std::array<int, TypingFigures::LetterCount> *timed = nullptr)
{
    QString text;
    for (int i = 0; i < TypingFigures::LetterCount; ++i) {
        // With `timed`, `counts` holds summed milliseconds and the filter goes by the number of
        // timed letters, so a letter typed but never timed is left out: "b500/1" is one timed b
        // that took 500 ms.
        const int count = timed ? (*timed)[i] : counts[i];
        if (count > 0)
            text += TypingFigures::LetterAt(i) + QString::number(counts[i])
                + (timed ? QStringLiteral("/%1").arg(count) : QString());
    }
    return text;
}

QString standIns(const TypingFigures &figures)
{
    // Each item is the letter wanted, the character typed and how often: "bx1" is one x typed for
    // b, "B 1" one blank typed for B. The items keep the order of typedInstead, so a row checks
    // that order too.
    QStringList text;
    for (const TypingFigures::StandIn &standIn : figures.typedInstead)
        text << QStringLiteral("%1%2%3").arg(TypingFigures::LetterAt(standIn.wanted)).arg(QChar(standIn.typed)).arg(standIn.count);
    return text.join(u' ');
}

} // namespace

void TestTypingFigures::figuresOfEachLetter_data()
{
    QTest::addColumn<QStringList>("strings");
    QTest::addColumn<QString>("keys");
    // When each key comes, in milliseconds into the game.
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QString>("aimed");
    QTest::addColumn<QString>("misses");
    QTest::addColumn<QString>("instead");
    QTest::addColumn<QString>("pace");

    QTest::newRow("right letters timed from the one before")
        << QStringList{"abc"} << "abc" << QList<int>{0, 150, 400} << "a1b1c1" << "" << "" << "b150/1c250/1";
    // The x at 100 aims at b and the b at 200 aims at c, both wrong. After two Backspaces b comes
    // right at 500 and is timed from the a at 0, so 500 ms; c follows at 650, so 150 ms.
    QTest::newRow("a slip tells what was typed, the right letter is timed from the right one before")
        << QStringList{"abc"} << "axb<<bc" << QList<int>{0, 100, 200, 300, 400, 500, 650} << "a1b2c2" << "b1c1"
        << "bx1 cb1" << "b500/1c150/1";
    QTest::newRow("the first letter of a string is not timed")
        << QStringList{"ab", "cd"} << "abcd" << QList<int>{0, 100, 1000, 1100} << "a1b1c1d1" << "" << ""
        << "b100/1d100/1";
    QTest::newRow("a letter past the string aims at none")
        << QStringList{"abc"} << "abxx<<c" << QList<int>{0, 100, 200, 300, 400, 500, 900} << "a1b1c2" << "c1"
        << "cx1" << "b100/1c800/1";
    QTest::newRow("the same slip counted twice, a blank and a capital apart")
        << QStringList{"aB"} << "as<s< <b<B" << QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90} << "a1B5" << "B4"
        << "Bs2 B 1 Bb1" << "B90/1";
}

// Each letter's figures follow from the keys and their times: how often it
// was to be typed, how often missed and for what, and how long it took.
void TestTypingFigures::figuresOfEachLetter()
{
    QFETCH(QStringList, strings);
    QFETCH(QString, keys);
    QFETCH(QList<int>, times);
    // Keeps times[i] below within range: a row with too few times fails here instead of reading
    // past the list.
    QCOMPARE(times.size(), keys.size());

    TypingFigures figures;
    // The times of the keys count from this start. play() passes no times, and its rows check no
    // pace.
    figures.StartGame();
    QString entry;
    qsizetype dealt = 0;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString before = entry;
        if (keys[i] == u'<')
            entry.chop(1);
        else
            entry += keys[i];
        figures.CountEdit(before, entry, strings.value(dealt), times[i]);
        if (entry == strings.value(dealt)) {
            ++dealt;
            entry.clear();
        }
    }
    QTEST(perLetter(figures.aimed), "aimed");
    QTEST(perLetter(figures.misses), "misses");
    QTEST(standIns(figures), "instead");
    QTEST(perLetter(figures.paceMilliseconds, &figures.paced), "pace");
}

void TestTypingFigures::figuresOfAGame_data()
{
    QTest::addColumn<QStringList>("strings");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("letterKeys");
    QTest::addColumn<int>("rightKeys");
    // Not "strings", since that column already holds the strings dealt and QTEST finds its
    // expected value by column name.
    QTest::addColumn<int>("strings_done");
    QTest::addColumn<double>("cpm");
    QTest::addColumn<double>("wpm");
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("missed");

    QTest::newRow("no keys") << QStringList{"abc"} << "" << 90 << 0 << 0 << 0 << 0.0 << 0.0 << "–" << "";
    // With zero seconds the speeds are 0 rather than a division by zero.
    QTest::newRow("no second yet") << QStringList{"abc"} << "ab" << 0 << 2 << 2 << 0 << 0.0 << 0.0 << "100%" << "";
    QTest::newRow("only errors") << QStringList{"abc"} << "xyz" << 60 << 3 << 0 << 0 << 0.0 << 0.0 << "0%"
                                 << "a, b, c";
    QTest::newRow("all right") << QStringList{"abc", "defg"} << "abcdefg" << 60 << 7 << 7 << 2 << 7.0 << 1.4
                               << "100%" << "";
    // Speeds count right letters only: 3 in 30 seconds make 6 a minute, and at five characters to
    // a word 1.2 words.
    QTest::newRow("a corrected letter stays an error")
        << QStringList{"abc"} << "abx<c" << 30 << 4 << 3 << 1 << 6.0 << 1.2 << "75%" << "c";
    QTest::newRow("letters after a mistake are wrong too")
        << QStringList{"abcd"} << "axcd<<<bcd" << 60 << 7 << 4 << 1 << 4.0 << 0.8 << "57%" << "b, c, d";
    QTest::newRow("capitals must match their case")
        << QStringList{"AbC", "dE"} << "a<AbCde<E" << 60 << 7 << 5 << 2 << 5.0 << 1.0 << "71%" << "A, E";
    QTest::newRow("typing past the string misses no letter")
        << QStringList{"abc"} << "abdc<<c" << 90 << 5 << 3 << 1 << 2.0 << 0.4 << "60%" << "c";
    // Five x are typed where a q is due, one for e and one for T, so q leads and the tied e and T
    // follow. Of 13 letters 6 are right: 46%, and 4 a minute over 90 seconds.
    QTest::newRow("most missed first, at most three")
        << QStringList{"qqqeeT"} << "x<x<x<qx<x<qqx<eex<T" << 90 << 13 << 6 << 1 << 4.0 << 0.8 << "46%" << "q, e, T";
}

// The counts, the speeds, the accuracy as shown and the letters missed of a
// game played key by key.
void TestTypingFigures::figuresOfAGame()
{
    QFETCH(QStringList, strings);
    QFETCH(QString, keys);
    QFETCH(int, seconds);

    const TypingFigures figures = play(strings, keys, seconds);
    QTEST(figures.letterKeys, "letterKeys");
    QTEST(figures.rightKeys, "rightKeys");
    QTEST(figures.strings, "strings_done");
    QTEST(figures.charactersPerMinute(), "cpm");
    QTEST(figures.wordsPerMinute(), "wpm");
    QTEST(AccuracyText(figures), "accuracy");
    QTEST(figures.mostMissed(), "missed");
    QCOMPARE(figures.errors(), figures.letterKeys - figures.rightKeys);
}

void TestTypingFigures::editsAnywhereInTheEntry_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("letterKeys");
    QTest::addColumn<int>("rightKeys");
    QTest::addColumn<bool>("mistake");

    QTest::newRow("Backspace adds no letter") << "abx" << "ab" << 0 << 0 << false;
    QTest::newRow("Delete before a mistake") << "axb" << "xb" << 0 << 0 << true;
    QTest::newRow("a wrong letter typed over") << "abx" << "abc" << 1 << 1 << false;
    QTest::newRow("a letter put in the middle") << "ac" << "abc" << 1 << 1 << false;
    QTest::newRow("a letter put in the middle, wrong") << "ac" << "axc" << 1 << 0 << true;
    QTest::newRow("a paste of the whole string") << "" << "abcd" << 4 << 4 << false;
    // The new b has to be judged as the third letter, against c; taken as the second it would pass
    // as right.
    QTest::newRow("a repeated letter doubled") << "ab" << "abb" << 1 << 0 << true;
}

// An edit anywhere counts the letters it adds, each right or wrong by the
// entry it leaves, and tells whether that entry holds a mistake.
void TestTypingFigures::editsAnywhereInTheEntry()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    TypingFigures figures;
    const bool mistake = figures.CountEdit(before, after, u"abcd");
    QTEST(figures.letterKeys, "letterKeys");
    QTEST(figures.rightKeys, "rightKeys");
    QTEST(mistake, "mistake");
}

void TestTypingFigures::accuracyNeverRoundsToAWholeScore_data()
{
    QTest::addColumn<int>("letterKeys");
    QTest::addColumn<int>("rightKeys");
    QTest::addColumn<QString>("shown");

    // 299 of 300 is 99.67% and 1 of 300 is 0.33%; rounded to the nearest whole they would read
    // 100% and 0%.
    QTest::newRow("one error in 300") << 300 << 299 << "99%";
    QTest::newRow("one right in 300") << 300 << 1 << "1%";
    QTest::newRow("half") << 300 << 150 << "50%";
}

// A game with one error is never shown as 100%, one with a right letter never as 0%.
void TestTypingFigures::accuracyNeverRoundsToAWholeScore()
{
    QFETCH(int, letterKeys);
    QFETCH(int, rightKeys);
    TypingFigures figures;
    figures.letterKeys = letterKeys;
    figures.rightKeys = rightKeys;
    QTEST(AccuracyText(figures), "shown");
}

// The class with Q_OBJECT is declared in a .cpp, so its generated .moc has to be included here, or
// the test would not link.
QTEST_GUILESS_MAIN(TestTypingFigures)
#include "tst_typingfigures.moc"
