#include "progress/EarthPulses.h"

#include <QTest>

// The Earth's pulses on the tapping screen as a model of their own, stepped
// by the test instead of a clock.

namespace {

constexpr float Growth = 2.5f;
constexpr int GrowingSteps = 8;

} // namespace

class TestEarthPulses : public QObject
{
    Q_OBJECT

private slots:
    void growthFollowsEveryRunningPulse_data();
    void growthFollowsEveryRunningPulse();
    void restsExactlyAfterAnyOverlap();
};

// `starts` holds, for each step from the first, how many pulses start before
// that step is taken; after `steps` steps the Earth has grown `growth`.
void TestEarthPulses::growthFollowsEveryRunningPulse_data()
{
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<int>("steps");
    QTest::addColumn<float>("growth");
    QTest::addColumn<bool>("running");

    QTest::newRow("at rest") << QList<int>{} << 3 << 0.0f << false;
    QTest::newRow("just started") << QList<int>{1} << 0 << 0.0f << true;
    QTest::newRow("one step") << QList<int>{1} << 1 << Growth << true;
    QTest::newRow("top of the pulse") << QList<int>{1} << GrowingSteps << GrowingSteps * Growth << true;
    QTest::newRow("shrinking") << QList<int>{1} << GrowingSteps + 3 << (GrowingSteps - 3) * Growth << true;
    QTest::newRow("last step ends it") << QList<int>{1} << 2 * GrowingSteps << 0.0f << false;
    QTest::newRow("two at once, top") << QList<int>{2} << GrowingSteps << 2 * GrowingSteps * Growth << true;
    // The second starts four steps later: at the first one's top it has grown four.
    QTest::newRow("overlapping") << QList<int>{1, 0, 0, 0, 1} << GrowingSteps << (GrowingSteps + 4) * Growth << true;
    QTest::newRow("overlapping, first ended") << QList<int>{1, 0, 0, 0, 1} << 2 * GrowingSteps
                                              << 4 * Growth << true;
    QTest::newRow("overlapping, both ended") << QList<int>{1, 0, 0, 0, 1} << 2 * GrowingSteps + 4 << 0.0f << false;
}

void TestEarthPulses::growthFollowsEveryRunningPulse()
{
    QFETCH(QList<int>, starts);
    QFETCH(int, steps);
    QFETCH(float, growth);
    QFETCH(bool, running);

    EarthPulses pulses(Growth, GrowingSteps);
    QVERIFY(!pulses.isRunning());
    for (int step = 0; step < steps || step < starts.size(); ++step) {
        for (int i = 0; i < starts.value(step); ++i)
            pulses.start();
        if (step < steps)
            pulses.advance();
    }
    QCOMPARE(pulses.growth(), growth);
    QCOMPARE(pulses.isRunning(), running);
}

// However often the player taps, the Earth comes back to exactly its size at
// rest once the last pulse has run out.
void TestEarthPulses::restsExactlyAfterAnyOverlap()
{
    EarthPulses pulses(Growth, GrowingSteps);
    for (int step = 0; step < 100; ++step) {
        if (step % 3 == 0 || step % 7 == 0)
            pulses.start();
        pulses.advance();
        QVERIFY(pulses.growth() > 0);
    }
    for (int step = 0; step < 2 * GrowingSteps; ++step)
        pulses.advance();
    QVERIFY(!pulses.isRunning());
    QCOMPARE(pulses.growth(), 0.0f);
}

QTEST_GUILESS_MAIN(TestEarthPulses)
#include "tst_earthpulses.moc"
