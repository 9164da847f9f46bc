#include "RecordingDialogs.h"

#include "base/GameError.h"
#include "windows/GameWindow.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {

// A screen that counts its hooks and can be told to fail on closing.
class CountingScreen : public GameWindow
{
public:
    using GameWindow::GameWindow;

    int shown = 0;
    int closed = 0;
    bool failClose = false;

protected:
    void FormShow() override { ++shown; }
    void FormClose() override
    {
        ++closed;
        if (failClose)
            throw GameError(ErrorKind::File, QStringLiteral("File access denied"));
    }
};

} // namespace

class TestGameWindow : public QObject
{
    Q_OBJECT

private slots:
    void everyScreenSharesTheWindowSettings();
    void firstShowingPlacesTheScreen();
    void firstPlacementKeepsTheFrameOnTheScreen_data();
    void firstPlacementKeepsTheFrameOnTheScreen();
    void laterShowingsKeepThePlace();
    void laterShowingsIgnoreWhereTheHiddenWindowWasPut_data();
    void laterShowingsIgnoreWhereTheHiddenWindowWasPut();
    void openingRunsTheShowHookOnlyFromHidden();
    void leavingHidesWithoutTheCloseHook();
    void closingRunsTheCloseHookThenHides();
    void failingCloseHookKeepsTheWindowOpen();
    void laterLaunchBringsTheTopmostOpenScreenBack();
    void laterLaunchLeavesTheKeyboardWithTheGame();
};

// Caption, size and black page are the same on every screen.
void TestGameWindow::everyScreenSharesTheWindowSettings()
{
    CountingScreen screen(GameWindow::Placement::CentredOnDesktop);
    QCOMPARE(screen.windowTitle(), QStringLiteral("Zephyrand"));
    QCOMPARE(screen.size(), QSize(522, 574));
    QCOMPARE(screen.palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(screen.autoFillBackground());
    QVERIFY(screen.isWindow());
}

// The main window is centred on the desktop; the others over the main window.
void TestGameWindow::firstShowingPlacesTheScreen()
{
    CountingScreen home(GameWindow::Placement::CentredOnDesktop);
    home.makeMainWindow();
    home.Open();
    QCOMPARE(home.geometry().center(), home.screen()->availableGeometry().center());

    home.move(home.pos() + QPoint(-40, 30));
    CountingScreen shop(GameWindow::Placement::CentredOverMainWindow);
    shop.Open();
    QCOMPARE(shop.geometry().center(), home.geometry().center());
}

// The whole frame, title bar included, starts inside the screen's free area:
// centred when it fits, shrunk to the free area from its top-left when not.
void TestGameWindow::firstPlacementKeepsTheFrameOnTheScreen_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QRect>("client");

    const QMargins titleBar(1, 20, 1, 5);
    QTest::newRow("centred on a large screen")
        << titleBar << QRect(0, 0, 1024, 768) << QPoint(511, 383) << QRect(251, 104, 522, 574);
    QTest::newRow("no frame, exactly the free area")
        << QMargins() << QRect(0, 0, 522, 574) << QPoint(260, 286) << QRect(0, 0, 522, 574);
    QTest::newRow("one pixel too low for the title bar")
        << titleBar << QRect(0, 0, 1024, 598) << QPoint(511, 298) << QRect(1, 20, 522, 573);
    QTest::newRow("800 x 600 with a panel at the top")
        << titleBar << QRect(0, 30, 800, 570) << QPoint(399, 314) << QRect(1, 50, 522, 545);
    QTest::newRow("twice the scale on 1024 x 768")
        << QMargins(1, 10, 1, 3) << QRect(0, 0, 512, 384) << QPoint(255, 191) << QRect(1, 10, 510, 371);
    QTest::newRow("too small a second screen")
        << titleBar << QRect(1024, 0, 800, 500) << QPoint(1423, 249) << QRect(1025, 20, 522, 475);
    QTest::newRow("over a main window pushed off to the right")
        << QMargins() << QRect(0, 0, 1024, 768) << QPoint(1000, 300) << QRect(502, 14, 522, 574);
    QTest::newRow("over a main window pushed above a top panel")
        << titleBar << QRect(0, 24, 1024, 744) << QPoint(400, 100) << QRect(140, 44, 522, 574);
}

void TestGameWindow::firstPlacementKeepsTheFrameOnTheScreen()
{
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, centre);

    const QRect client = GameWindow::firstPlacement(GameWindow::ClientSize, frame, available, centre);
    QTEST(client, "client");
    QVERIFY(available.contains(client.marginsAdded(frame)));
}

// A screen the player moved comes back where it was left.
void TestGameWindow::laterShowingsKeepThePlace()
{
    CountingScreen screen(GameWindow::Placement::CentredOnDesktop);
    screen.Open();
    screen.move(10, 20);
    const QPoint left = screen.pos();
    screen.Leave();
    screen.Open();
    QCOMPARE(screen.pos(), left);
}

// Put away, a window is handed back to the plain screen at its frame's corner,
// and the toolkit hears of that as its new place: the screen still comes back
// where the player left it, however far the desktop moved it while hidden.
void TestGameWindow::laterShowingsIgnoreWhereTheHiddenWindowWasPut_data()
{
    QTest::addColumn<QPoint>("movedWhileHidden");

    QTest::newRow("a title bar up, as GNOME's and metacity's") << QPoint(0, -37);
    QTest::newRow("a frame up and left") << QPoint(-4, -29);
    QTest::newRow("down, as a frame below") << QPoint(0, 18);
}

void TestGameWindow::laterShowingsIgnoreWhereTheHiddenWindowWasPut()
{
    QFETCH(QPoint, movedWhileHidden);

    CountingScreen screen(GameWindow::Placement::CentredOnDesktop);
    for (int showing = 0; showing < 5; ++showing) {
        screen.Open();
        const QRect left = screen.geometry();
        screen.Leave();
        screen.move(screen.pos() + movedWhileHidden);
        screen.Open();
        QCOMPARE(screen.geometry(), left);
        screen.Leave();
    }
}

// The show hook runs each time the screen opens from hidden, not when it is
// only brought to the front.
void TestGameWindow::openingRunsTheShowHookOnlyFromHidden()
{
    CountingScreen screen(GameWindow::Placement::CentredOnDesktop);
    screen.Open();
    QVERIFY(screen.isVisible());
    QCOMPARE(screen.shown, 1);
    screen.Open();
    QCOMPARE(screen.shown, 1);
    screen.Leave();
    screen.Open();
    QCOMPARE(screen.shown, 2);
}

// "<<" hides the screen without its close hook.
void TestGameWindow::leavingHidesWithoutTheCloseHook()
{
    CountingScreen screen(GameWindow::Placement::CentredOnDesktop);
    screen.Open();
    screen.Leave();
    QVERIFY(!screen.isVisible());
    QCOMPARE(screen.closed, 0);
}

// The close control runs the close hook, then the window hides and lives on.
void TestGameWindow::closingRunsTheCloseHookThenHides()
{
    CountingScreen screen(GameWindow::Placement::CentredOnDesktop);
    screen.Open();
    QVERIFY(screen.close());
    QCOMPARE(screen.closed, 1);
    QVERIFY(!screen.isVisible());
}

// A close hook that fails shows its error and the window stays open.
void TestGameWindow::failingCloseHookKeepsTheWindowOpen()
{
    RecordingDialogs dialogs;
    CountingScreen screen(GameWindow::Placement::CentredOnDesktop);
    screen.failClose = true;
    screen.Open();
    QVERIFY(!screen.close());
    QVERIFY(screen.isVisible());
    QCOMPARE(dialogs.errors, QStringList{"File access denied"});
}

// The screen last opened of those still open is the one the game comes back
// with, minimized or not, and it gets the keyboard; the home screen the player
// minimized under it comes back too.
void TestGameWindow::laterLaunchBringsTheTopmostOpenScreenBack()
{
    CountingScreen home(GameWindow::Placement::CentredOnDesktop);
    CountingScreen shop(GameWindow::Placement::CentredOverMainWindow);
    CountingScreen tapping(GameWindow::Placement::CentredOverMainWindow);
    home.Open();
    shop.Open();
    tapping.Open();
    tapping.Leave();
    home.showMinimized();
    shop.showMinimized();
    QTRY_VERIFY(!QApplication::activeWindow());

    GameWindow::bringTopScreenForward();
    QTRY_VERIFY(shop.isActiveWindow());
    QVERIFY(!shop.isMinimized());
    QVERIFY(!home.isMinimized());
    QVERIFY(!tapping.isVisible());
    QCOMPARE(tapping.shown, 1);
}

// A player already in the game keeps the keyboard where it is: on the home
// screen clicked beside the shop, or in the typing entry.
void TestGameWindow::laterLaunchLeavesTheKeyboardWithTheGame()
{
    CountingScreen home(GameWindow::Placement::CentredOnDesktop);
    CountingScreen shop(GameWindow::Placement::CentredOverMainWindow);
    home.Open();
    shop.Open();
    QVERIFY(QTest::qWaitForWindowActive(&shop));
    home.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&home));

    GameWindow::bringTopScreenForward();
    QTest::qWait(50);
    QVERIFY(home.isActiveWindow());
}

QTEST_MAIN(TestGameWindow)
#include "tst_gamewindow.moc"
