/*
 * Pins down how whole numbers pass between text and 32-bit int, and how sums behave at the ends of
 * that range. Tables of rows feed StrToInt with accepted and refused texts and SaturatingAdd with
 * pairs of numbers, while IntToStr is checked directly. The accepted and refused tables belong
 * together: the exact edge of a rule often shows in a row of each.
 */
#include "base/GameError.h"
#include "base/IntText.h"

#include <QTest>

#include <limits>

class TestIntText : public QObject
{
    Q_OBJECT

private slots:
    void readsValidNumbers_data();
    void readsValidNumbers();
    void refusesInvalidText_data();
    void refusesInvalidText();
    void writesPlainDecimal();
    void totalsStopAtTheLimits_data();
    void totalsStopAtTheLimits();
};

// Every form the game accepts as a number reads as the value it stands for.
void TestIntText::readsValidNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("leading blanks") << "   12" << 12;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("blanks then sign") << "  -17" << -17;
    QTest::newRow("largest") << "2147483647" << std::numeric_limits<int>::max();
    // Its magnitude is one more than the largest int, so the digits cannot be read as a positive
    // int and negated afterwards.
    QTest::newRow("smallest") << "-2147483648" << std::numeric_limits<int>::min();
    QTest::newRow("dollar hex") << "$1F" << 31;
    QTest::newRow("x hex") << "xff" << 255;
    QTest::newRow("X hex") << "XFF" << 255;
    QTest::newRow("0x hex") << "0x10" << 16;
    QTest::newRow("0X hex") << "0XaB" << 171;
    QTest::newRow("negative hex") << "-$10" << -16;
    // Eight hex digits fill all 32 bits and are taken as two's complement, so the top bit makes
    // the value negative where a decimal text of that size is refused.
    QTest::newRow("eight hex digits wrap") << "$FFFFFFFF" << -1;
    QTest::newRow("hex sign bit") << "$80000000" << std::numeric_limits<int>::min();
    // Nine digits are written but one is significant; "$123456789" has nine that count and is
    // refused.
    QTest::newRow("hex leading zeros do not count") << "$000000001" << 1;
}

void TestIntText::readsValidNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(StrToInt(text), value);
}

// Anything else is refused with the message that quotes the whole text.
void TestIntText::refusesInvalidText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("sign only") << "-";
    // Blanks are skipped in front of a number but not behind it.
    QTest::newRow("trailing blank") << "12 ";
    QTest::newRow("trailing letters") << "12 owned";
    QTest::newRow("words") << "Level 1";
    QTest::newRow("decimal point") << "1.5";
    QTest::newRow("one past largest") << "2147483648";
    QTest::newRow("one below smallest") << "-2147483649";
    // This is beyond 64 bits too, so a wider integer alone would not catch the overflow.
    QTest::newRow("far too large") << "99999999999999999999";
    QTest::newRow("nine hex digits") << "$123456789";
    QTest::newRow("prefix without digits") << "0x";
    QTest::newRow("dollar without digits") << "$";
    QTest::newRow("bad hex digit") << "$1G";
    // A tab is not among the blanks that may lead a number.
    QTest::newRow("tab before digits") << "\t1";
    QTest::newRow("two signs") << "+-1";
}

void TestIntText::refusesInvalidText()
{
    QFETCH(QString, text);
    try {
        StrToInt(text);
        // QFAIL records the failure and returns; it throws nothing that the catch below could
        // mistake for a refusal.
        QFAIL("the text was accepted");
    } catch (const GameError &error) {
        QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

// Numbers go back into the texts as plain decimal, with no separators.
void TestIntText::writesPlainDecimal()
{
    QCOMPARE(IntToStr(0), QStringLiteral("0"));
    QCOMPARE(IntToStr(1234567), QStringLiteral("1234567"));
    QCOMPARE(IntToStr(-42), QStringLiteral("-42"));
    // The smallest int has no positive counterpart, so dropping the sign first would overflow.
    QCOMPARE(IntToStr(std::numeric_limits<int>::min()), QStringLiteral("-2147483648"));
}

// A total never flips sign by running past the 32-bit limits.
void TestIntText::totalsStopAtTheLimits_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("sum");

    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    QTest::newRow("ordinary") << 40 << 2 << 42;
    QTest::newRow("spend") << 100 << -100 << 0;
    // This sum lands exactly on the limit without being cut; the next row goes past it and is held
    // there.
    QTest::newRow("at the top") << max - 1 << 1 << max;
    QTest::newRow("past the top") << max << 1000 << max;
    QTest::newRow("past the bottom") << min << -6 << min;
}

void TestIntText::totalsStopAtTheLimits()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, sum);
    // Signed overflow is undefined in C++, so the limit has to be applied without first adding the
    // two as plain ints.
    QCOMPARE(SaturatingAdd(a, b), sum);
}

QTEST_GUILESS_MAIN(TestIntText)
#include "tst_inttext.moc"
