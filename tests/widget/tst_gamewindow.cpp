#include "RecordingDialogs.h"

#include "platform/GameError.h"
#include "platform/GameWindow.h"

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
    void laterShowingsKeepThePlace();
    void openingRunsTheShowHookOnlyFromHidden();
    void leavingHidesWithoutTheCloseHook();
    void closingRunsTheCloseHookThenHides();
    void failingCloseHookKeepsTheWindowOpen();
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

QTEST_MAIN(TestGameWindow)
#include "tst_gamewindow.moc"
