#include "GameSession.h"

#include "platform/TypingLineEdit.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_Typing.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <vector>

// What a keystroke costs the typing screen's handler: the sound, the
// comparison and, for the keystroke that completes the string, its sound and
// the next string dealt. The keys come as from a very fast typist; only the
// handler is timed, each call on its own, so the figure is its median.
class BenchTyping : public QObject
{
    Q_OBJECT

private slots:
    void keystrokeHandler_data();
    void keystrokeHandler();
};

namespace {

constexpr int Keystrokes = 500;
constexpr int MillisecondsBetweenKeys = 8;

// The processor time of this thread: what the handler itself took, whatever
// else the machine runs at the same time.
double threadMicros()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * (values.size() - 1))];
}

} // namespace

void BenchTyping::keystrokeHandler_data()
{
    QTest::addColumn<bool>("completesTheString");

    QTest::newRow("a letter that does not complete the string") << false;
    QTest::newRow("the letter that completes the string") << true;
}

void BenchTyping::keystrokeHandler()
{
    QFETCH(bool, completesTheString);

    GameSession game;
    game.start();
    Form1->DifficultyButtonOnClickExecute(Form1->Button3);
    QVERIFY(Form2->isVisible());
    Form2->WordEdit->setText(QStringLiteral("?"));
    // The sounds get ready while the start message is up.
    QTest::qWait(500);

    std::vector<double> wall;
    std::vector<double> processor;
    QElapsedTimer clock;
    for (int key = 0; key < Keystrokes; ++key) {
        if (completesTheString)
            Form2->WordEdit->setText(Form2->WordLabel->text());
        const double processorStart = threadMicros();
        clock.start();
        Form2->WordEditTyping();
        wall.push_back(clock.nsecsElapsed() / 1e3);
        processor.push_back(threadMicros() - processorStart);
        QTest::qWait(MillisecondsBetweenKeys);
    }
    qInfo("keystroke handler: median %.1f us, 90th percentile %.1f us (processor time: median %.1f us) "
          "over %d keystrokes",
          percentile(wall, 0.5), percentile(wall, 0.9), percentile(processor, 0.5), Keystrokes);
}

QTEST_MAIN(BenchTyping)
#include "bench_typing.moc"
