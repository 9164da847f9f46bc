#include "GameSession.h"

#include "widgets/TypingLineEdit.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_Typing.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <vector>

// What a keystroke costs the typing screen's handler: the sound, the
// comparison and, for the keystroke that completes the string, its sound and
// the next string dealt. The keys come back to back, or 8 ms apart as from a
// very fast typist (the processor's caches have then gone cold, and the
// handler's two calls into the system, a look for the sound file and waking
// the thread of sounds, cost most). Only the handler is timed, each call on
// its own, so the figure is its median.
class BenchTyping : public QObject
{
    Q_OBJECT

private slots:
    void keystrokeHandler_data();
    void keystrokeHandler();
};

namespace {

constexpr int Keystrokes = 500;

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * (values.size() - 1))];
}

} // namespace

void BenchTyping::keystrokeHandler_data()
{
    QTest::addColumn<bool>("completesTheString");
    QTest::addColumn<int>("millisecondsBetweenKeys");

    QTest::newRow("a letter, back to back") << false << 0;
    QTest::newRow("a letter, 8 ms apart") << false << 8;
    QTest::newRow("the letter that completes the string, back to back") << true << 0;
    QTest::newRow("the letter that completes the string, 8 ms apart") << true << 8;
}

void BenchTyping::keystrokeHandler()
{
    QFETCH(bool, completesTheString);
    QFETCH(int, millisecondsBetweenKeys);

    GameSession game;
    game.start();
    Form1->DifficultyButtonOnClickExecute(Difficulty::Hard);
    QVERIFY(Form2->isVisible());
    Form2->WordEdit->setText(QStringLiteral("?"));
    // The sounds get ready while the start message is up.
    QTest::qWait(500);

    std::vector<double> micros;
    QElapsedTimer clock;
    for (int key = 0; key < Keystrokes; ++key) {
        if (completesTheString)
            Form2->WordEdit->setText(Form2->WordLabel->text());
        clock.start();
        Form2->WordEditTyping();
        micros.push_back(clock.nsecsElapsed() / 1e3);
        if (millisecondsBetweenKeys > 0)
            QTest::qWait(millisecondsBetweenKeys);
    }
    qInfo("keystroke handler: median %.1f us, 90th percentile %.1f us", percentile(micros, 0.5),
          percentile(micros, 0.9));
}

QTEST_MAIN(BenchTyping)
#include "bench_typing.moc"
