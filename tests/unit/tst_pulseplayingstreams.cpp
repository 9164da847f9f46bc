#include "sound/pulse/PulsePlayingStreams.h"

#include <QTest>

using namespace std::chrono_literals;
using Clock = PulsePlayingStreams::Clock;
constexpr uint32_t NoStream = PulsePlayingStreams::NoStream;

class TestPulsePlayingStreams : public QObject
{
    Q_OBJECT

public:
    enum Meanwhile { Nothing, Stopped, StartedAgain, Closed, OtherChannelStopped, OtherChannelClosed };
    Q_ENUM(Meanwhile)

private slots:
    void lateAnswerToAStartNoLongerWantedEndsIt_data();
    void lateAnswerToAStartNoLongerWantedEndsIt();
    void cutOffEndsOnlyASoundStillPlaying_data();
    void cutOffEndsOnlyASoundStillPlaying();
};

// The server answers a start after the player may have typed on: a stream
// whose channel was cut off, started again or closed meanwhile is ended at
// once, or it would play on where the game wants silence or another sound.
// A stream still wanted is the one the channel's next cut-off ends.
void TestPulsePlayingStreams::lateAnswerToAStartNoLongerWantedEndsIt_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<bool>("kept");

    QTest::newRow("answered in time") << Nothing << true;
    QTest::newRow("stopped before the answer") << Stopped << false;
    QTest::newRow("started again before the answer") << StartedAgain << false;
    QTest::newRow("channel closed before the answer") << Closed << false;
    QTest::newRow("another channel stopped") << OtherChannelStopped << true;
    QTest::newRow("another channel closed") << OtherChannelClosed << true;
}

void TestPulsePlayingStreams::lateAnswerToAStartNoLongerWantedEndsIt()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(bool, kept);
    const Clock::time_point now = Clock::now();
    PulsePlayingStreams streams;
    QCOMPARE(streams.cutOff(2, now), NoStream);
    streams.start(2, now + 1s);
    QCOMPARE(streams.cutOff(1, now), NoStream);
    void *ticket = streams.start(1, now + 1s);

    void *nextTicket = nullptr;
    switch (meanwhile) {
    case Nothing:
        break;
    case Stopped:
        QCOMPARE(streams.cutOff(1, now), NoStream);
        break;
    case StartedAgain:
        QCOMPARE(streams.cutOff(1, now), NoStream);
        nextTicket = streams.start(1, now + 1s);
        break;
    case Closed:
        QCOMPARE(streams.close(1, now), NoStream);
        break;
    case OtherChannelStopped:
        streams.cutOff(2, now);
        break;
    case OtherChannelClosed:
        streams.close(2, now);
        break;
    }

    QCOMPARE(streams.answered(ticket, 7), kept);
    if (nextTicket)
        QVERIFY(streams.answered(nextTicket, 8));
    const uint32_t playing = nextTicket ? 8 : kept ? 7 : NoStream;
    QCOMPARE(streams.cutOff(1, now + 500ms), playing);
    // Ended once: a second cut-off has nothing left to end.
    QCOMPARE(streams.cutOff(1, now + 500ms), NoStream);
}

// A stream is ended only while its sound lasts: once it has played out, the
// server may have given its number to another program's sound.
void TestPulsePlayingStreams::cutOffEndsOnlyASoundStillPlaying_data()
{
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<bool>("ended");

    QTest::newRow("at once") << 0 << true;
    QTest::newRow("just before its end") << 299 << true;
    QTest::newRow("at its end") << 300 << false;
    QTest::newRow("long after") << 10000 << false;
}

void TestPulsePlayingStreams::cutOffEndsOnlyASoundStillPlaying()
{
    QFETCH(int, afterMs);
    QFETCH(bool, ended);
    const Clock::time_point now = Clock::now();
    PulsePlayingStreams streams;
    streams.cutOff(1, now);
    QVERIFY(streams.answered(streams.start(1, now + 300ms), 7));

    QCOMPARE(streams.close(1, now + std::chrono::milliseconds(afterMs)), ended ? 7u : NoStream);
}

QTEST_GUILESS_MAIN(TestPulsePlayingStreams)
#include "tst_pulseplayingstreams.moc"
