#include "platform/QuitRequests.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

class TestQuitRequests : public QObject
{
    Q_OBJECT

private slots:
    void signalAsksToQuitThroughTheEventLoop_data();
    void signalAsksToQuitThroughTheEventLoop();
    void everyLaterSignalAsksAgain();
    void signalsGoBackAsTheyWere();
};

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

// Once the game no longer listens, each signal does again what it did before.
void TestQuitRequests::signalsGoBackAsTheyWere()
{
    std::signal(SIGHUP, SIG_IGN);
    {
        QuitRequests requests;
        struct sigaction taken = {};
        sigaction(SIGHUP, nullptr, &taken);
        QVERIFY(taken.sa_handler != SIG_IGN);
    }
    struct sigaction restored = {};
    sigaction(SIGHUP, nullptr, &restored);
    QVERIFY(restored.sa_handler == SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);

    // Taken again by a later listener after the first is gone.
    QuitRequests requests;
    QSignalSpy quit(&requests, &QuitRequests::quitRequested);
    std::raise(SIGHUP);
    QTRY_COMPARE(quit.count(), 1);
}

QTEST_GUILESS_MAIN(TestQuitRequests)
#include "tst_quitrequests.moc"
