/*
 * Checks the on-screen keyboard both by what it reports and by what it draws. Each test builds its
 * own keyboard, and those that look at the drawing size it 512 wide, hand it a character where
 * keys must light, and sample pixels of a grabbed image. Key names such as AC05 tie the tables to
 * the layout: the letters give the row, the number the column from the left. The repaint test
 * instead watches paint events through an event filter.
 */
#include "widgets/OnScreenKeyboard.h"

#include <QPaintEvent>
#include <QTest>

#include <cstdlib>

// The keyboard on the typing screen: each key in its finger's colour, the
// key of the next character lit with the other hand's Shift for a capital,
// and no more repainted than the keys that change.
class TestOnScreenKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void nextCharacterLightsItsKeys_data();
    void nextCharacterLightsItsKeys();
    void keysWearTheirFingersColours_data();
    void keysWearTheirFingersColours();
    void shiftAndBackspaceShowTheirMarks_data();
    void shiftAndBackspaceShowTheirMarks();
    void lightingAnotherKeyRepaintsOnlyTheKeysThatChange();
    void takesNeitherTheKeyboardNorClicks();
};

namespace {

// Records the area of each repaint.
class Repaints : public QObject
{
public:
    // Grows with each paint event until a test sets it back to an empty region.
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // False lets the event go on to the keyboard; true would keep it from painting.
        return false;
    }
};

// A point of a key's face clear of its frame and its letter.
QPoint faceOf(const QRect &key)
{
    return key.topLeft() + QPoint(6, 6);
}

} // namespace

void TestOnScreenKeyboard::nextCharacterLightsItsKeys_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<QList<QByteArray>>("lit");

    QTest::newRow("small letter, left hand") << QChar(u'a') << QList<QByteArray>{"AC01"};
    // The lists are compared in order, so the character's own key comes before the Shift.
    QTest::newRow("capital, left hand: right Shift") << QChar(u'A') << QList<QByteArray>{"AC01", "RTSH"};
    QTest::newRow("capital, right hand: left Shift") << QChar(u'P') << QList<QByteArray>{"AD10", "LFSH"};
    QTest::newRow("capital, left index") << QChar(u'G') << QList<QByteArray>{"AC05", "RTSH"};
    QTest::newRow("capital, right index") << QChar(u'H') << QList<QByteArray>{"AC06", "LFSH"};
    QTest::newRow("blank") << QChar(u' ') << QList<QByteArray>{"SPCE"};
    QTest::newRow("a mistake to take back") << QChar(u'\b') << QList<QByteArray>{"BKSP"};
    QTest::newRow("shifted digit row") << QChar(u'!') << QList<QByteArray>{"AE01", "RTSH"};
    QTest::newRow("no key gives it") << QChar(u'€') << QList<QByteArray>{};
    QTest::newRow("none") << QChar() << QList<QByteArray>{};
}

void TestOnScreenKeyboard::nextCharacterLightsItsKeys()
{
    QFETCH(QChar, character);
    QFETCH(QList<QByteArray>, lit);

    OnScreenKeyboard keyboard;
    keyboard.resize(512, keyboard.heightForWidth(512));
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    // Lights q first, a key that is in none of the expected lists, so that each row also checks
    // that the earlier key goes dark. Without it the two rows that light nothing would pass on a
    // keyboard that never clears a key.
    keyboard.lightCharacter(u'q');
    keyboard.lightCharacter(character);
    QCOMPARE(keyboard.litKeys(), lit);

    const QImage drawn = keyboard.grab().toImage();
    // Goes through all the keys, not just the lit ones, so a key lit by mistake fails too. fillOf
    // gives the colour the keyboard means to use, the pixel the colour it drew; keyRect's
    // coordinates serve as image pixels, which holds at a device pixel ratio of 1.
    for (const KeyboardLayout::Key &key : keyboard.keys().keys()) {
        const QColor expected = lit.contains(key.name) ? OnScreenKeyboard::LitColour
                                                       : OnScreenKeyboard::FingerColour(key.finger);
        QCOMPARE(keyboard.fillOf(key.name), expected);
        QCOMPARE(drawn.pixelColor(faceOf(keyboard.keyRect(key.name))).rgb(), expected.rgb());
    }
}

void TestOnScreenKeyboard::shiftAndBackspaceShowTheirMarks_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QChar>("lighting");
    QTest::newRow("left Shift") << QByteArray("LFSH") << QChar();
    QTest::newRow("right Shift") << QByteArray("RTSH") << QChar();
    QTest::newRow("Backspace") << QByteArray("BKSP") << QChar();
    QTest::newRow("right Shift, lit") << QByteArray("RTSH") << QChar(u'A');
    QTest::newRow("Backspace, lit") << QByteArray("BKSP") << QChar(u'\b');
}

// Their arrows are drawn in the key's letter colour, in its middle.
void TestOnScreenKeyboard::shiftAndBackspaceShowTheirMarks()
{
    QFETCH(QByteArray, key);
    QFETCH(QChar, lighting);

    OnScreenKeyboard keyboard;
    keyboard.resize(512, keyboard.heightForWidth(512));
    keyboard.lightCharacter(lighting);
    const QImage drawn = keyboard.grab().toImage();
    const QColor ink = keyboard.litKeys().contains(key) ? QColor(Qt::white) : OnScreenKeyboard::LetterColour;
    // Leaves out the outer 4 pixels, so that the key's frame is not counted as ink.
    const QRect area = keyboard.keyRect(key).adjusted(4, 4, -4, -4);
    // Adds up the differences in red, green and blue, so that the softened edges of a line still
    // count. With white ink, a pixel of 220, 220, 220 is 105 away and counts; one of 210, 210, 210
    // is 135 away and does not.
    const auto nearInk = [&ink](const QColor &pixel) {
        return std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green())
                   + std::abs(pixel.blue() - ink.blue())
               < 120;
    };
    int inked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            inked += nearInk(drawn.pixelColor(x, y));
    }
    // An arrow's outline, a dozen pixels high, inks some 30 pixels at least.
    QVERIFY2(inked >= 30, qPrintable(QStringLiteral("%1 pixels of the mark").arg(inked)));
}

// The fingers of touch typing, each its own colour on both hands, the two
// index fingers apart.
void TestOnScreenKeyboard::keysWearTheirFingersColours_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("likeKey");
    QTest::addColumn<QByteArray>("unlikeKey");

    QTest::newRow("left pinky, the column down") << QByteArray("AD01") << QByteArray("AB01") << QByteArray("AD02");
    QTest::newRow("pinkies of both hands") << QByteArray("AC01") << QByteArray("AC10") << QByteArray("AC09");
    QTest::newRow("ring fingers") << QByteArray("AC02") << QByteArray("AC09") << QByteArray("AC03");
    QTest::newRow("middle fingers") << QByteArray("AE03") << QByteArray("AB08") << QByteArray("AE04");
    QTest::newRow("left index, two columns") << QByteArray("AC04") << QByteArray("AB05") << QByteArray("AC06");
    QTest::newRow("right index, two columns") << QByteArray("AD06") << QByteArray("AE07") << QByteArray("AD08");
    // The space bar stands in both of the first columns, so this row rests on its difference from
    // AB05.
    QTest::newRow("thumbs") << QByteArray("SPCE") << QByteArray("SPCE") << QByteArray("AB05");
}

void TestOnScreenKeyboard::keysWearTheirFingersColours()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, likeKey);
    QFETCH(QByteArray, unlikeKey);

    OnScreenKeyboard keyboard;
    keyboard.resize(512, keyboard.heightForWidth(512));
    // No character is lit before the grab, since a lit key shows LitColour in place of its
    // finger's colour.
    const QImage drawn = keyboard.grab().toImage();
    const auto colourOf = [&](const QByteArray &name) { return drawn.pixelColor(faceOf(keyboard.keyRect(name))); };
    QCOMPARE(colourOf(key), colourOf(likeKey));
    QVERIFY(colourOf(key) != colourOf(unlikeKey));
}

// The next letter costs a repaint of the keys that go dark and light, not of
// the keyboard.
void TestOnScreenKeyboard::lightingAnotherKeyRepaintsOnlyTheKeysThatChange()
{
    OnScreenKeyboard keyboard;
    keyboard.resize(512, keyboard.heightForWidth(512));
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    keyboard.lightCharacter(u'A');
    // Lets the paints for A finish before the filter is installed, or they would be counted with
    // those for b.
    QCoreApplication::processEvents();

    Repaints repaints;
    keyboard.installEventFilter(&repaints);
    keyboard.lightCharacter(u'b');
    QTRY_VERIFY(!repaints.painted.isEmpty());
    QRegion changed;
    // Going from A to b darkens AC01 and the right Shift and lights AB05. Each key gets a margin
    // of 2 pixels, and a paint outside these three areas fails the comparison below.
    for (const char *key : {"AC01", "RTSH", "AB05"})
        changed += keyboard.keyRect(key).adjusted(-2, -2, 2, 2);
    QCOMPARE(repaints.painted.subtracted(changed), QRegion());

    // The same key again repaints nothing.
    repaints.painted = QRegion();
    keyboard.lightCharacter(u'b');
    // There is no event to wait for when nothing should happen, so a fixed 20 ms gives an unwanted
    // repaint time to arrive.
    QTest::qWait(20);
    QCOMPARE(repaints.painted, QRegion());
}

void TestOnScreenKeyboard::takesNeitherTheKeyboardNorClicks()
{
    OnScreenKeyboard keyboard;
    // Without focus the keyboard leaves typing to the widget that has it, and the attribute passes
    // mouse events to whatever lies beneath.
    QCOMPARE(keyboard.focusPolicy(), Qt::NoFocus);
    QVERIFY(keyboard.testAttribute(Qt::WA_TransparentForMouseEvents));
}

QTEST_MAIN(TestOnScreenKeyboard)
#include "tst_onscreenkeyboard.moc"
