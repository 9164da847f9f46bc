#include "GlyphsDrawn.h"
#include "widgets/TypingLineEdit.h"
#include "screens/Look.h"
#include "widgets/Contrast.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTest>

#include <algorithm>

using KeyPress = std::pair<int, Qt::KeyboardModifiers>;
using KeyPresses = QList<KeyPress>;

class TestTypingLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void firesAfterEditingKeysOnly_data();
    void firesAfterEditingKeysOnly();
    void handlerSeesTheChangedText();
    void pasteStopsAtTheFirstLineBreak_data();
    void pasteStopsAtTheFirstLineBreak();
    void textFromCodeFiresNothingAndStaysOnOneLine();
    void noControlCharacterGetsIn_data();
    void noControlCharacterGetsIn();
    void mistakeIsDrawnRedAndUnderlinedFromItsPlace_data();
    void mistakeIsDrawnRedAndUnderlinedFromItsPlace();
    void lettersAreNeverJoined_data();
    void lettersAreNeverJoined();
};

// Typing events come after text-inserting keys, Backspace or Delete in a field
// that is not empty, and keyboard cut or paste; never after keys that do not edit.
void TestTypingLineEdit::firesAfterEditingKeysOnly_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<KeyPresses>("keys");
    QTest::addColumn<int>("events");
    QTest::addColumn<QString>("after");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("letter") << "" << KeyPresses{{Qt::Key_A, none}} << 1 << "a";
    QTest::newRow("blank") << "a" << KeyPresses{{Qt::Key_Space, none}} << 1 << "a ";
    QTest::newRow("backspace") << "ab" << KeyPresses{{Qt::Key_Backspace, none}} << 1 << "a";
    QTest::newRow("backspace at the start") << "ab" << KeyPresses{{Qt::Key_Home, none}, {Qt::Key_Backspace, none}} << 1 << "ab";
    QTest::newRow("delete at the end") << "ab" << KeyPresses{{Qt::Key_Delete, none}} << 1 << "ab";
    QTest::newRow("backspace when empty") << "" << KeyPresses{{Qt::Key_Backspace, none}} << 0 << "";
    QTest::newRow("delete when empty") << "" << KeyPresses{{Qt::Key_Delete, none}} << 0 << "";
    QTest::newRow("arrows home end") << "ab" << KeyPresses{{Qt::Key_Left, none}, {Qt::Key_Right, none}, {Qt::Key_Home, none}, {Qt::Key_End, none}} << 0 << "ab";
    QTest::newRow("enter") << "ab" << KeyPresses{{Qt::Key_Return, none}, {Qt::Key_Enter, none}} << 0 << "ab";
    QTest::newRow("select all and copy") << "ab" << KeyPresses{{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}} << 0 << "ab";
    QTest::newRow("cut with nothing selected") << "ab" << KeyPresses{{Qt::Key_X, Qt::ControlModifier}} << 1 << "ab";
    QTest::newRow("select all and cut") << "ab" << KeyPresses{{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier}} << 1 << "";
    QTest::newRow("escape and tab") << "ab" << KeyPresses{{Qt::Key_Escape, none}, {Qt::Key_Tab, none}} << 0 << "ab";
}

void TestTypingLineEdit::firesAfterEditingKeysOnly()
{
    QFETCH(QString, before);
    QFETCH(KeyPresses, keys);

    TypingLineEdit field;
    field.setText(before);
    QSignalSpy typing(&field, &TypingLineEdit::typing);
    for (const auto &[key, modifiers] : keys)
        QTest::keyClick(&field, Qt::Key(key), modifiers);

    QTEST(int(typing.count()), "events");
    QTEST(field.text(), "after");
}

// The handler runs after the key's change, so it sees the new text.
void TestTypingLineEdit::handlerSeesTheChangedText()
{
    TypingLineEdit field;
    QStringList seen;
    connect(&field, &TypingLineEdit::typing, &field, [&] { seen.append(field.text()); });
    QTest::keyClicks(&field, QStringLiteral("abc"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(seen, (QStringList{"a", "ab", "abc", "ab"}));
}

// A paste by keyboard inserts the clipboard text up to its first line break,
// and counts as an edit even when it inserts nothing.
void TestTypingLineEdit::pasteStopsAtTheFirstLineBreak_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");

    QTest::newRow("one line") << "Lee" << "AnnLee|";
    QTest::newRow("crlf") << "Lee\r\nJones" << "AnnLee|";
    QTest::newRow("lone lf") << "Lee\nJones" << "AnnLee|";
    QTest::newRow("lone cr") << "Lee\rJones" << "AnnLee|";
    QTest::newRow("starts with a break") << "\nJones" << "Ann|";
    QTest::newRow("empty") << "" << "Ann|";
    QTest::newRow("control characters") << "L\x1A" "e\x7F" "e\x01\t" << "AnnLee|";
    QTest::newRow("control character before a break") << "L\x1A\nJones" << "AnnL|";
}

void TestTypingLineEdit::pasteStopsAtTheFirstLineBreak()
{
    QFETCH(QString, clipboard);
    QApplication::clipboard()->setText(clipboard);
    if (QApplication::clipboard()->text() != clipboard)
        QSKIP("this platform has no clipboard");

    TypingLineEdit field;
    field.setText(QStringLiteral("Ann|"));
    field.setCursorPosition(3);
    QSignalSpy typing(&field, &TypingLineEdit::typing);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(typing.count(), 1);
    QTEST(field.text(), "after");
}

// Text set from code is no typing event, and no way in lets a line break through.
void TestTypingLineEdit::textFromCodeFiresNothingAndStaysOnOneLine()
{
    TypingLineEdit field;
    QSignalSpy typing(&field, &TypingLineEdit::typing);
    field.setText(QStringLiteral("Ann\nLee"));
    field.insert(QStringLiteral("\r\n!"));
    QCOMPARE(typing.count(), 0);
    QCOMPARE(field.text(), QStringLiteral("AnnLee!"));
}

// Control characters (C0 and DEL) are dropped however they come in, and the
// cursor stays right after what was inserted.
void TestTypingLineEdit::noControlCharacterGetsIn_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");

    const QString all = QStringLiteral("a\x1A" "b\x7F" "c\x01\x1B\t\x1F" "d");
    for (const char *way : {"typed", "typed at once", "pasted", "inserted", "dropped", "input method"}) {
        QTest::addRow("%s ctrl-z", way) << way << "a\x1A" "b" << "ab";
        QTest::addRow("%s every kind", way) << way << all << "abcd";
    }
}

void TestTypingLineEdit::noControlCharacterGetsIn()
{
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, kept);

    TypingLineEdit field;
    field.resize(200, 40);
    field.setText(QStringLiteral("Ann"));
    field.setCursorPosition(0);
    if (way == "typed") {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    } else if (way == "typed at once") {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, text);
        QApplication::sendEvent(&field, &press);
    } else if (way == "pasted") {
        QApplication::clipboard()->setText(text);
        if (QApplication::clipboard()->text() != text)
            QSKIP("this platform has no clipboard");
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "inserted") {
        field.insert(text);
    } else if (way == "dropped") {
        QMimeData data;
        data.setText(text);
        const QPointF atTheStart(0, field.height() / 2);
        QDragEnterEvent enter(atTheStart.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &enter);
        QDropEvent drop(atTheStart, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &drop);
    } else if (way == "input method") {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&field, &commit);
    }

    QCOMPARE(field.text(), kept + QStringLiteral("Ann"));
    QCOMPARE(field.cursorPosition(), kept.size());
}

namespace {

// The columns in which two pictures of the same size differ.
QList<int> differingColumns(const QImage &one, const QImage &other)
{
    QList<int> columns;
    for (int x = 0; x < one.width(); ++x) {
        for (int y = 0; y < one.height(); ++y) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

// The longest run of pixels of exactly `colour` in one row.
int longestRun(const QImage &image, const QColor &colour)
{
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = image.pixelColor(x, y).rgb() == colour.rgb() ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

QImage drawn(TypingLineEdit &entry)
{
    return entry.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The letters from the first wrong one on are drawn in the red of the
// entry's background, with a line under them as long as they are; the
// letters before them are drawn as without a mistake; under a light and a
// dark palette.
void TestTypingLineEdit::mistakeIsDrawnRedAndUnderlinedFromItsPlace_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<bool>("dark");

    QTest::newRow("last letter, light") << "abc" << "x" << false;
    QTest::newRow("last letter, dark") << "abc" << "x" << true;
    QTest::newRow("first letter, light") << "" << "xyz" << false;
    QTest::newRow("three wrong, dark") << "Hello" << "wxy" << true;
}

void TestTypingLineEdit::mistakeIsDrawnRedAndUnderlinedFromItsPlace()
{
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    QFETCH(bool, dark);

    TypingLineEdit entry;
    Look::SetFont(&entry, 20);
    if (dark) {
        QPalette palette = entry.palette();
        palette.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
        palette.setColor(QPalette::Text, QColor(0xEF, 0xF0, 0xF1));
        entry.setPalette(palette);
    }
    entry.resize(400, 35);
    entry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&entry));
    entry.setText(right);
    const QImage rightOnly = drawn(entry);
    entry.setText(right + wrong);
    const QImage unmarked = drawn(entry);
    entry.markMistakeFrom(right.size());
    QCOMPARE(entry.mistakeFrom(), right.size());
    const QImage marked = drawn(entry);

    // Where the right letters' ink ends, the mark may begin.
    entry.setText(QString());
    const QList<int> rightInk = differingColumns(drawn(entry), rightOnly);
    entry.setText(right + wrong);
    entry.markMistakeFrom(right.size());
    const int wrongStart = rightInk.isEmpty() ? 0 : rightInk.last() - 1;
    const QList<int> changed = differingColumns(unmarked, marked);
    QVERIFY(!changed.isEmpty());
    QVERIFY2(changed.first() >= wrongStart, qPrintable(QStringLiteral("%1 < %2").arg(changed.first()).arg(wrongStart)));

    const QColor red = entry.mistakeColour();
    QVERIFY(ContrastRatio(red, entry.palette().color(QPalette::Base)) >= 4.5);
    const int wrongWidth = QFontMetrics(entry.font()).horizontalAdvance(wrong);
    QVERIFY2(longestRun(marked, red) >= wrongWidth - 2,
             qPrintable(QStringLiteral("underline %1 of %2").arg(longestRun(marked, red)).arg(wrongWidth)));
    QVERIFY(longestRun(unmarked, red) < 2);

    // Mended, the entry is drawn as before the mistake.
    entry.setText(right);
    entry.markMistakeFrom(-1);
    QCOMPARE(entry.mistakeFrom(), -1);
    QCOMPARE(drawn(entry), rightOnly);
}

// The strings' letters that a face joins in one glyph ("fl", "fi") are drawn
// each as its own in the entry, in the face of the game's typing.
void TestTypingLineEdit::lettersAreNeverJoined_data()
{
    QTest::addColumn<QString>("letters");
    QTest::newRow("fl") << "fl";
    QTest::newRow("fi") << "fi";
    QTest::newRow("ffi") << "ffi";
    QTest::newRow("in a string") << "qfflw";
}

void TestTypingLineEdit::lettersAreNeverJoined()
{
    QFETCH(QString, letters);

    TypingLineEdit entry;
    Look::SetTypingFont(&entry, 20);
    QFont joining = entry.font();
    joining.setStyleStrategy(QFont::PreferDefault);
    // The face joins them when left to itself, or the test would show nothing.
    QVERIFY2(GlyphsDrawn(letters, joining) < letters.size(), qPrintable(joining.family()));
    QCOMPARE(GlyphsDrawn(letters, entry.font()), letters.size());
}

QTEST_MAIN(TestTypingLineEdit)
#include "tst_typinglineedit.moc"
