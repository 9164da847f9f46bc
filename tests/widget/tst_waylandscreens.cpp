#include "GameSession.h"

#include "screens/Game.h"
#include "windows/GameWindow.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

// The game as it runs natively on a Wayland desktop, which places windows
// where it likes (run by on_wayland.sh in a compositor of the test's own):
// every screen but home is home's own window, so the desktop keeps it over
// home instead of somewhere beside it.
class TestWaylandScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyOtherScreenIsHomesOwn_data();
    void everyOtherScreenIsHomesOwn();
};

void TestWaylandScreens::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
             qPrintable(QGuiApplication::platformName()));
    QVERIFY(GameWindow::desktopPlacesWindows());
}

void TestWaylandScreens::everyOtherScreenIsHomesOwn_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("typing screen") << 2;
    QTest::newRow("coin shop") << 3;
    QTest::newRow("tapping screen") << 4;
    QTest::newRow("alien shop") << 5;
}

// Each screen opened over home is home's own window before it first shows,
// while home stays a window of its own.
void TestWaylandScreens::everyOtherScreenIsHomesOwn()
{
    QFETCH(int, screen);
    GameSession game;
    game.start();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));

    GameWindow *const screens[] = {Form2, Form3, Form4, Form5};
    GameWindow *opened = screens[screen - 2];
    opened->Open();
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QCOMPARE(opened->windowHandle()->transientParent(), Form1->windowHandle());
    QVERIFY(!Form1->windowHandle()->transientParent());
    // Home stays there underneath.
    QVERIFY(Form1->isVisible());
}

QTEST_MAIN(TestWaylandScreens)
#include "tst_waylandscreens.moc"
