#include "system/QuitRequests.h"

#include <QCloseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <csignal>

// A window that counts the times it was asked to close.
class CountedWindow : public QWidget
{
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

class TestQuitRequests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void signalAsksToQuitThroughTheEventLoop_data();
    void signalAsksToQuitThroughTheEventLoop();
    void everyLaterSignalAsksAgain();
    void ignoredSignalStaysIgnored();
    void signalsGoBackAsTheyWere();
    void applicationQuitClosesNoWindow();
};

// Every test begins with the signals as a desktop launcher leaves them,
// however the suite itself was started.
void TestQuitRequests::init()
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signalNumber, SIG_DFL);
}

void TestQuitRequests::signalAsksToQuitThroughTheEventLoop_data()
{
    QTest::addColumn<int>("signalNumber");

    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// A signal that asks the game to end reaches it as a request delivered by the
// event loop, never from inside the handler, and the process lives on to end
// the game its own way.
void TestQuitRequests::signalAsksToQuitThroughTheEventLoop()
{
    QFETCH(int, signalNumber);
    QuitRequests requests;
    QSignalSpy quit(&requests, &QuitRequests::quitRequested);

    QCOMPARE(std::raise(signalNumber), 0);
    QCOMPARE(quit.count(), 0);
    QTRY_COMPARE(quit.count(), 1);
}

// A request that the game has not acted on yet does not swallow the next one.
void TestQuitRequests::everyLaterSignalAsksAgain()
{
    QuitRequests requests;
    QSignalSpy quit(&requests, &QuitRequests::quitRequested);

    std::raise(SIGTERM);
    QTRY_COMPARE(quit.count(), 1);
    std::raise(SIGINT);
    QTRY_COMPARE(quit.count(), 2);
}

// A signal ignored by whoever started the game (nohup, a background job)
// stays ignored.
void TestQuitRequests::ignoredSignalStaysIgnored()
{
    std::signal(SIGHUP, SIG_IGN);
    QuitRequests requests;
    QSignalSpy quit(&requests, &QuitRequests::quitRequested);

    std::raise(SIGHUP);
    QTest::qWait(100);
    QCOMPARE(quit.count(), 0);
}

// Once the game no longer listens, each signal does again what it did before,
// rather than vanish into a pipe nobody reads.
void TestQuitRequests::signalsGoBackAsTheyWere()
{
    std::signal(SIGHUP, SIG_IGN);
    { QuitRequests requests; }

    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction now = {};
        sigaction(signalNumber, nullptr, &now);
        QVERIFY(now.sa_handler == (signalNumber == SIGHUP ? SIG_IGN : SIG_DFL));
    }
}

// The application told to quit, as the session manager's "die" does, asks
// for the game's ending and closes no window by itself: no screen's close
// hook runs behind the ending's back.
void TestQuitRequests::applicationQuitClosesNoWindow()
{
    CountedWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QuitRequests requests;
    requests.takeApplicationQuit();
    QSignalSpy quit(&requests, &QuitRequests::quitRequested);

    QEvent die(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &die);

    QTRY_COMPARE(quit.count(), 1);
    QCOMPARE(window.closes, 0);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestQuitRequests)
#include "tst_quitrequests.moc"
