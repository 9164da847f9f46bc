/*
 * Puts desktop palettes on the application, starts a game session and measures how far the colours
 * in its widgets' palettes stand out from what lies behind them. The keyboard test goes further
 * and reads pixels from a grab of the home screen, while the shade test calls the colour function
 * alone, with no session. Qt Test runs each `_data` function first, then its namesake once per
 * row. The application palette is shared by all the tests, so it is set before a session is built
 * and put back after every row.
 */
#include "GameSession.h"

#include "screens/FocusRing.h"
#include "screens/Look.h"
#include "widgets/Contrast.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_TapAliens.h"
#include "screens/Unit_Typing.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QTest>

// The game's own colours read on whatever palette the desktop gives its
// bars, light or dark.
class TestPalettes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void countsReadOnTheDesktopsBars_data();
    void countsReadOnTheDesktopsBars();
    void pagesColoursRead();
    void shadesGoTheReadableWay_data();
    void shadesGoTheReadableWay();
    void keyboardIsSeenAtAGlance_data();
    void keyboardIsSeenAtAGlance();
};

namespace {

QPalette desktopPalette(const QColor &window, const QColor &text)
{
    QPalette palette(text, window);
    // The constructor works out the roles it is not given, so the text and base roles are set
    // outright to be exactly the colours asked for.
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, window);
    return palette;
}

// What a count's text stands on: the bar that holds it.
double contrastOnItsBar(const QLabel *count)
{
    // Both colours come from palettes, not from painted pixels, so the label needs a parent and
    // that parent's Window role must be what shows behind it.
    return ContrastRatio(count->palette().color(QPalette::WindowText),
                          count->parentWidget()->palette().color(QPalette::Window));
}

} // namespace

void TestPalettes::cleanup()
{
    // The application's palette outlives the session. Without this, a dark row would carry over
    // into pagesColoursRead, which sets no palette of its own.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestPalettes::countsReadOnTheDesktopsBars_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<bool>("gameColoursKept");

    QTest::newRow("the style's own") << QApplication::style()->standardPalette() << false;
    QTest::newRow("dark, as Adwaita-dark") << desktopPalette(QColor(0x35, 0x35, 0x35), QColor(0xEE, 0xEE, 0xEC))
                                           << false;
    QTest::newRow("dark, as Breeze Dark") << desktopPalette(QColor(0x20, 0x23, 0x26), QColor(0xFC, 0xFC, 0xFC))
                                          << false;
    QTest::newRow("black") << desktopPalette(Qt::black, Qt::white) << false;
    QTest::newRow("white keeps the game's colours") << desktopPalette(Qt::white, Qt::black) << true;
}

// Coins and time at least 4.5:1 on the bar they stand on; where the game's
// own green and crimson read already, they are shown as they are.
void TestPalettes::countsReadOnTheDesktopsBars()
{
    QFETCH(QPalette, desktop);
    QFETCH(bool, gameColoursKept);

    // Set before the session exists, so that the screens start up under this row's palette.
    QApplication::setPalette(desktop);
    GameSession session;
    session.start();
    // The form pointers are read as the table is filled, so it has to come after start().
    const struct {
        const char *what;
        const QLabel *count;
        QColor gameColour;
    } counts[] = {
        {"coins of a game", Form2->Coins, Look::Green},
        {"time of a game", Form2->Time, Look::Crimson},
        {"coins of a visit to the Earth", Form4->Coins, Look::Green},
        {"coin shop's total coins", Form3->TotalCoins, Look::Green},
        {"alien shop's total aliens", Form5->TotalAliens, Look::Green},
    };
    for (const auto &count : counts) {
        const double contrast = contrastOnItsBar(count.count);
        if (contrast < 4.5)
            QFAIL(qPrintable(QStringLiteral("%1 stands at %2:1").arg(QLatin1String(count.what)).arg(contrast)));
        // The other rows ask only for enough contrast and leave open whether the colour was
        // changed.
        if (gameColoursKept)
            QCOMPARE(count.count->palette().color(QPalette::WindowText), count.gameColour);
    }
}

// The game's colours on its black pages read at 4.5:1 and stay the same hue.
void TestPalettes::pagesColoursRead()
{
    GameSession session;
    session.start();
    const struct {
        const char *what;
        const QLabel *label;
        QColor gameColour;
    } texts[] = {
        {"home's total coins", Form1->TotalCoins, Look::Green},
        {"home's total aliens", Form1->TotalAliens, Look::Green},
        {"standard aliens owned", Form5->StandardAlien, Look::Green},
        {"tapping power level", Form3->TappingPowerLevel, Look::Turquoise},
    };
    for (const auto &text : texts) {
        const QColor shown = text.label->palette().color(QPalette::WindowText);
        // Measured against plain black, whatever Window colour the label's parent has.
        const double contrast = ContrastRatio(shown, Qt::black);
        if (contrast < 4.5)
            QFAIL(qPrintable(QStringLiteral("%1 stands at %2:1").arg(QLatin1String(text.what)).arg(contrast)));
        // Lightness may differ from the game's colour; only the hue, in whole degrees, must match.
        QCOMPARE(shown.toHsl().hslHue(), text.gameColour.toHsl().hslHue());
    }
}

void TestPalettes::shadesGoTheReadableWay_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("lighter");

    QTest::newRow("green on a dark grey") << Look::Green << QColor(0x35, 0x35, 0x35) << true;
    QTest::newRow("crimson on a light grey") << Look::Crimson << QColor(0xEF, 0xEF, 0xEF) << false;
    QTest::newRow("crimson on a dark grey") << Look::Crimson << QColor(0x30, 0x30, 0x30) << true;
    // On this grey only darker can work: its luminance is about 0.216, so white reaches just 1.05
    // / 0.266 = 3.9:1, while black reaches 0.266 / 0.05 = 5.3:1.
    QTest::newRow("green on a mid grey") << Look::Green << QColor(0x80, 0x80, 0x80) << false;
}

// A shade keeps the colour's hue and goes lighter on dark, darker on light,
// until it reads.
void TestPalettes::shadesGoTheReadableWay()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(bool, lighter);

    const QColor shade = ReadableOn(colour, background);
    QVERIFY(ContrastRatio(shade, background) >= 4.5);
    QCOMPARE(shade.toHsl().hslHue(), colour.toHsl().hslHue());
    // An unchanged lightness counts as not lighter.
    QCOMPARE(shade.toHsl().lightness() > colour.toHsl().lightness(), lighter);
}

void TestPalettes::keyboardIsSeenAtAGlance_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<int>("tabs");

    const QPalette dark = desktopPalette(QColor(0x35, 0x35, 0x35), QColor(0xEE, 0xEE, 0xEC));
    QTest::newRow("first control, the style's own palette") << QApplication::style()->standardPalette() << 0;
    QTest::newRow("third control, the style's own palette") << QApplication::style()->standardPalette() << 2;
    QTest::newRow("first control, dark palette") << dark << 0;
    QTest::newRow("fourth control, dark palette") << dark << 3;
}

// Wherever Tab takes the keyboard on home, a ring of at least two pixels
// stands round that control, at least 3:1 against the page around it.
void TestPalettes::keyboardIsSeenAtAGlance()
{
    QFETCH(QPalette, desktop);
    QFETCH(int, tabs);

    QApplication::setPalette(desktop);
    GameSession session;
    session.start();
    // Qt reports a focus widget only while one of the application's windows is active.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // The focus widget is looked up again for each press, because the press before moved it. With
    // 0 tabs nothing is sent and the control focused at the start is checked.
    for (int tab = 0; tab < tabs; ++tab)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form1, Qt::Key_Tab);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);

    auto *ring = Form1->findChild<FocusRing *>();
    QVERIFY(ring);
    // Polled, since the ring may appear only after further events are handled.
    QTRY_VERIFY(ring->isVisible());
    QCOMPARE(ring->ringed(), focused);
    const QColor around = ring->parentWidget()->palette().color(QPalette::Window);
    QVERIFY(ContrastRatio(ring->colour(), around) >= FocusRing::LeastContrast);

    // A control reaching past the page's edge is clipped first, as the ring cannot enclose what
    // lies outside its parent. geometry() is relative to a widget's own parent, so the check
    // relies on control and ring sharing one.
    const QRect ringed = ring->ringed()->geometry().intersected(ring->parentWidget()->rect());
    QVERIFY(ring->geometry().contains(ringed));

    // As the player sees it: the ring's outer two pixels on each side, half
    // way along, are the ring's colour.
    const QImage shown = Form1->grab().toImage();
    // The grab is in device pixels and the points below are in logical ones: at a scale of 2,
    // point (10, 20) is read at (20, 40).
    const qreal scale = shown.devicePixelRatio();
    const QRect place(ring->mapTo(Form1, QPoint()), ring->size());
    const QPoint middle = place.center();
    // QRect's right() is left + width - 1, the last column inside: with left 10 and width 40, the
    // right side is read at 49, then 48.
    for (int pixel = 0; pixel < FocusRing::LineWidth; ++pixel) {
        for (const QPoint at : {QPoint(place.left() + pixel, middle.y()), QPoint(place.right() - pixel, middle.y()),
                                QPoint(middle.x(), place.top() + pixel), QPoint(middle.x(), place.bottom() - pixel)})
            QCOMPARE(shown.pixelColor(at * scale).rgb(), ring->colour().rgb());
    }
}

// Makes the QApplication before any test runs, which the `_data` functions need for style(). The
// moc include follows because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
