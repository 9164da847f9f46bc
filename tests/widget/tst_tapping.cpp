#include "GameSession.h"

#include "widgets/ClickablePicture.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_TapAliens.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <limits>

namespace {

// Starts the game at this total and tapping power and goes from the home
// screen through the coin shop's "GO" to the tapping screen.
void startVisit(GameSession &session, const QString &coins, const QString &perTap)
{
    session.folder.writeSavefileWith({{Progress::TotalCoins, coins}, {Progress::CoinsPerTap, perTap}, {Progress::TappingPowerLevel, perTap}});
    session.start();
    Form1->Button5Click();
    QTest::mouseClick(Form3->Button3, Qt::LeftButton);
}

// The test steps the Earth's pulses itself instead of waiting for frames.
void holdTheClock()
{
    Form4->Timer1->setInterval(std::numeric_limits<int>::max());
}

void stepPulses(int steps)
{
    for (int step = 0; step < steps; ++step)
        Form4->Timer1Timer();
}

// A point on the galaxy in the tapping window's own coordinates.
QPoint onGalaxy(const QPoint &point)
{
    return Form4->Image3->mapTo(Form4, point);
}

QPoint onEarth()
{
    return onGalaxy(Form4->Image3->rect().center());
}

QPoint besideEarth()
{
    return onGalaxy({20, 20});
}

// A click as the window system delivers it.
void tap(const QPoint &where)
{
    QTest::mouseClick(Form4->windowHandle(), Qt::LeftButton, {}, where);
}

// A key pressed and let go on the tapping window, as the window system
// delivers it: to whatever has the keyboard there. Held down, a key repeats;
// a player's own presses are some time apart.
void pressKey(Qt::Key key, bool repeated = false)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    if (!repeated)
        QTest::qWait(5);
    QTest::simulateEvent(Form4->windowHandle(), true, key, Qt::NoModifier, text, repeated);
    QTest::simulateEvent(Form4->windowHandle(), false, key, Qt::NoModifier, text, repeated);
}

} // namespace

class TestTapping : public QObject
{
    Q_OBJECT

private slots:
    void leavingBanksTheVisit_data();
    void leavingBanksTheVisit();
    void doubleClickEarnsTwiceMore_data();
    void doubleClickEarnsTwiceMore();
    void pulsesAddUpAndEndAtRest();
    void rapidClicksLeaveTheEarthAtRest();
    void goKeepsAVisitStillOnScreen_data();
    void goKeepsAVisitStillOnScreen();
    void failedSavesNeverBankAVisitTwice_data();
    void failedSavesNeverBankAVisitTwice();
    void helpExplainsTheGame();
    void keysTapOncePerPress_data();
    void keysTapOncePerPress();
    void unmarkedRepeatsTapNoMore();
};

// Ten clicks at one coin per tap, on the Earth or beside it, show 10; leaving
// by "<<" or by the close control banks them into both totals and saves.
void TestTapping::leavingBanksTheVisit_data()
{
    QTest::addColumn<bool>("byCloseControl");

    QTest::newRow("back button") << false;
    QTest::newRow("close control") << true;
}

void TestTapping::leavingBanksTheVisit()
{
    QFETCH(bool, byCloseControl);

    GameSession session;
    startVisit(session, QStringLiteral("25"), QStringLiteral("1"));
    QVERIFY(QTest::qWaitForWindowExposed(Form4));

    for (int click = 0; click < 10; ++click)
        tap(click % 2 ? onEarth() : besideEarth());
    QCOMPARE(Form4->Coins->text(), QStringLiteral("10"));

    if (byCloseControl)
        Form4->close();
    else
        QTest::mouseClick(Form4->Button1, Qt::LeftButton);

    QVERIFY(!Form4->isVisible());
    QCOMPARE(Form1->TotalCoins->text(), QStringLiteral("35"));
    QCOMPARE(Form3->TotalCoins->text(), QStringLiteral("35"));
    QCOMPARE(session.folder.savedLine(Progress::TotalCoins), QStringLiteral("35"));
}

// A primary double click is a click and a double click: three times the
// coins per tap and one pulse; other buttons earn by double clicks alone.
void TestTapping::doubleClickEarnsTwiceMore_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("coins");
    QTest::addColumn<int>("pulses");

    QTest::newRow("primary double click") << Qt::LeftButton << true << "9" << 1;
    QTest::newRow("primary click") << Qt::LeftButton << false << "3" << 1;
    QTest::newRow("secondary double click") << Qt::RightButton << true << "6" << 0;
    QTest::newRow("secondary click") << Qt::RightButton << false << "0" << 0;
}

void TestTapping::doubleClickEarnsTwiceMore()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, doubleClick);
    QFETCH(QString, coins);
    QFETCH(int, pulses);

    GameSession session;
    startVisit(session, QStringLiteral("0"), QStringLiteral("3"));
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    holdTheClock();

    if (doubleClick)
        QTest::mouseDClick(Form4->windowHandle(), button, {}, onEarth());
    else
        QTest::mouseClick(Form4->windowHandle(), button, {}, onEarth());
    QCOMPARE(Form4->Coins->text(), coins);

    // At the top of its pulse the Earth is 20 larger for each pulse running.
    stepPulses(8);
    QCOMPARE(Form4->TapImage->size(), QSize(300, 300) + QSize(20, 20) * pulses);
}

// Pulses started while others run add their growth and each undoes its own:
// the Earth stays centred and ends at 300 × 300 where it began.
void TestTapping::pulsesAddUpAndEndAtRest()
{
    GameSession session;
    startVisit(session, QStringLiteral("0"), QStringLiteral("1"));
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    holdTheClock();
    const QRect rest = Form4->TapImage->geometry();
    const QPoint centre = Form4->Image3->rect().center();

    tap(onEarth());
    stepPulses(4);
    QCOMPARE(Form4->TapImage->size(), QSize(310, 310));
    tap(besideEarth());
    stepPulses(2);
    QCOMPARE(Form4->TapImage->size(), QSize(320, 320));
    tap(onEarth());
    tap(onEarth());
    stepPulses(10);
    QCOMPARE(Form4->TapImage->size(), QSize(340, 340));
    QCOMPARE(Form4->TapImage->geometry().center(), centre);

    stepPulses(6);
    QCOMPARE(Form4->TapImage->geometry(), rest);
    QCOMPARE(rest.size(), QSize(300, 300));
    QCOMPARE(rest.center(), centre);
    QVERIFY(!Form4->Timer1->isActive());
}

// Clicking quickly while the Earth pulses on its own clock never leaves it
// larger or smaller once all pulses have finished.
void TestTapping::rapidClicksLeaveTheEarthAtRest()
{
    GameSession session;
    startVisit(session, QStringLiteral("0"), QStringLiteral("1"));
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    const QRect rest = Form4->TapImage->geometry();

    for (int click = 0; click < 5; ++click) {
        tap(onEarth());
        QTRY_VERIFY(Form4->TapImage->width() > rest.width());
    }
    QTRY_VERIFY(!Form4->Timer1->isActive());

    QCOMPARE(Form4->Coins->text(), QStringLiteral("5"));
    QCOMPARE(Form4->TapImage->geometry(), rest);
}

// "GO" starts a new visit at 0 only when the tapping screen was left; while it
// is still on screen "GO" brings it forward and its unbanked coins stay.
void TestTapping::goKeepsAVisitStillOnScreen_data()
{
    QTest::addColumn<bool>("leftBefore");
    QTest::addColumn<QString>("coinsShown");

    QTest::newRow("left before") << true << "0";
    QTest::newRow("still on screen") << false << "4";
}

void TestTapping::goKeepsAVisitStillOnScreen()
{
    QFETCH(bool, leftBefore);
    QFETCH(QString, coinsShown);

    GameSession session;
    startVisit(session, QStringLiteral("0"), QStringLiteral("2"));
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    tap(onEarth());
    tap(onEarth());
    if (leftBefore)
        QTest::mouseClick(Form4->Button1, Qt::LeftButton);

    QTest::mouseClick(Form3->Button3, Qt::LeftButton);
    QVERIFY(Form4->isVisible());
    QCOMPARE(Form4->Coins->text(), coinsShown);

    // Either way the two taps are banked exactly once.
    QTest::mouseClick(Form4->Button1, Qt::LeftButton);
    QCOMPARE(Form1->TotalCoins->text(), QStringLiteral("4"));
}

// A way out whose save fails has banked the visit all the same; the next way
// out, once saves work again, adds nothing more.
void TestTapping::failedSavesNeverBankAVisitTwice_data()
{
    QTest::addColumn<bool>("firstByHomeWindow");
    QTest::addColumn<bool>("thenByHomeWindow");

    QTest::newRow("close control, then <<") << false << false;
    QTest::newRow("home window closed twice") << true << true;
    QTest::newRow("close control, then the home window") << false << true;
}

void TestTapping::failedSavesNeverBankAVisitTwice()
{
    QFETCH(bool, firstByHomeWindow);
    QFETCH(bool, thenByHomeWindow);
    GameSession session;
    startVisit(session, QStringLiteral("10"), QStringLiteral("1"));
    for (int taps = 0; taps < 3; ++taps)
        tap(onEarth());

    session.breakSaves();
    if (firstByHomeWindow)
        QCOMPARE(session.closeHomeWindow(), int(GameSession::GameWentOn));
    else
        QVERIFY(!Form4->close());
    QCOMPARE(session.dialogs.errors.size(), 1);
    QVERIFY(Form4->isVisible());
    QCOMPARE(Form1->TotalCoins->text(), QStringLiteral("13"));
    QCOMPARE(Form4->Coins->text(), QStringLiteral("0"));

    session.mendSaves();
    if (thenByHomeWindow)
        QCOMPARE(session.closeHomeWindow(), 0);
    else
        QTest::mouseClick(Form4->Button1, Qt::LeftButton);
    QCOMPARE(Form1->TotalCoins->text(), QStringLiteral("13"));
    QCOMPARE(session.folder.savedLine(Progress::TotalCoins), QStringLiteral("13"));
}

// The help button explains the game and changes nothing.
void TestTapping::helpExplainsTheGame()
{
    GameSession session;
    startVisit(session, QStringLiteral("0"), QStringLiteral("1"));
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    tap(onEarth());

    QTest::mouseClick(Form4->Button2, Qt::LeftButton);

    QCOMPARE(session.dialogs.messages, QStringList{QStringLiteral("Tap aliens to collect coins.")});
    QCOMPARE(Form4->Coins->text(), QStringLiteral("1"));
}

// The galaxy has the keyboard whenever the screen opens, also after the
// header's buttons were clicked: each press of Space, Return or Enter is a
// tap with its coins and its pulse, and a key held down taps once.
void TestTapping::keysTapOncePerPress_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

void TestTapping::keysTapOncePerPress()
{
    QFETCH(Qt::Key, key);

    GameSession session;
    startVisit(session, QStringLiteral("0"), QStringLiteral("3"));
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    holdTheClock();
    QTest::mouseClick(Form4->Button2, Qt::LeftButton);
    QTest::mouseClick(Form4->Button1, Qt::LeftButton);
    QTest::mouseClick(Form3->Button3, Qt::LeftButton);
    QCOMPARE(Form4->focusWidget(), Form4->Image3);

    pressKey(key);
    QCOMPARE(Form4->Coins->text(), QStringLiteral("3"));
    pressKey(key, true);
    pressKey(key, true);
    QCOMPARE(Form4->Coins->text(), QStringLiteral("3"));
    stepPulses(8);
    QCOMPARE(Form4->TapImage->size(), QSize(320, 320));

    pressKey(key);
    QCOMPARE(Form4->Coins->text(), QStringLiteral("6"));
}

// On X11 a held key repeats as a release and a press at the same moment,
// which Qt does not always mark as repeated: such a press is no tap.
void TestTapping::unmarkedRepeatsTapNoMore()
{
    GameSession session;
    startVisit(session, QStringLiteral("0"), QStringLiteral("1"));
    const auto send = [](QEvent::Type type, quint64 moment) {
        QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        key.setTimestamp(moment);
        QCoreApplication::sendEvent(Form4->Image3, &key);
    };

    send(QEvent::KeyPress, 1000);
    send(QEvent::KeyRelease, 1500);
    send(QEvent::KeyPress, 1500);
    send(QEvent::KeyRelease, 1540);
    send(QEvent::KeyPress, 1540);
    QCOMPARE(Form4->Coins->text(), QStringLiteral("1"));

    send(QEvent::KeyRelease, 1580);
    send(QEvent::KeyPress, 1700);
    QCOMPARE(Form4->Coins->text(), QStringLiteral("2"));
}

QTEST_MAIN(TestTapping)
#include "tst_tapping.moc"
