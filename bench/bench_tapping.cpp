#include "GameSession.h"

#include "widgets/ClickablePicture.h"
#include "widgets/Picture.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_TapAliens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

// What fast tapping costs the screen: clicks at 50 a second keep the Earth
// pulsing, many pulses at once. A frame is a step of the pulses and the
// painting that follows it; each must take less than the 16 ms of a frame of
// the screen, or the player sees it late.
class BenchTapping : public QObject
{
    Q_OBJECT

private slots:
    void pulseFramesAt50ClicksPerSecond();
};

namespace {

constexpr int ClicksPerSecond = 50;
constexpr int Seconds = 4;

// The processor time of this thread: what the work itself took, whatever
// else the machine runs at the same time.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Cost
{
    double wallMs;
    double cpuMs;
};

// Times every event the application delivers from its event loop (not the
// ones sent from inside another), with what it went to.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0 || !delivered) {
            ++m_depth;
            const bool result = QApplication::notify(receiver, event);
            --m_depth;
            return result;
        }
        const QEvent::Type type = event->type();
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = threadMs();
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        delivered(receiver, type, {clock.nsecsElapsed() / 1e6, threadMs() - cpuStart});
        return result;
    }

    std::function<void(QObject *, QEvent::Type, Cost)> delivered;

private:
    int m_depth = 0;
};

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
}

} // namespace

void BenchTapping::pulseFramesAt50ClicksPerSecond()
{
    GameSession game;
    game.start();
    Form1->Button5Click();
    QTest::mouseClick(Form3->Button3, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    QTest::qWait(200);

    // Far enough apart that two quick clicks are never one double click.
    const QPoint earth = Form4->Image3->mapTo(Form4, Form4->Image3->rect().center());
    const QPoint places[] = {earth - QPoint(40, 0), earth + QPoint(40, 0)};

    std::vector<double> frames;
    std::vector<double> frameCpu;
    std::vector<double> clicksMs;
    Cost step{-1, -1};
    int widest = 0;
    auto *app = static_cast<TimedApplication *>(qApp);
    app->delivered = [&](QObject *receiver, QEvent::Type type, Cost cost) {
        if (receiver == Form4->Timer1 && type == QEvent::Timer) {
            step = cost;
            widest = std::max(widest, Form4->TapImage->width());
        } else if ((receiver == Form4 || receiver == Form4->windowHandle()) && type == QEvent::UpdateRequest
                   && step.wallMs >= 0) {
            frames.push_back(step.wallMs + cost.wallMs);
            frameCpu.push_back(step.cpuMs + cost.cpuMs);
            step = {-1, -1};
        }
    };

    QEventLoop playing;
    int clicks = 0;
    QTimer clicker;
    clicker.setTimerType(Qt::PreciseTimer);
    clicker.setInterval(1000 / ClicksPerSecond);
    connect(&clicker, &QTimer::timeout, this, [&] {
        if (clicks == ClicksPerSecond * Seconds) {
            clicker.stop();
            return;
        }
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(Form4->windowHandle(), Qt::LeftButton, {}, places[clicks % 2]);
        clicksMs.push_back(clock.nsecsElapsed() / 1e6);
        ++clicks;
    });
    connect(Form4->Timer1, &QTimer::timeout, this, [&] {
        if (!clicker.isActive() && !Form4->Timer1->isActive())
            playing.quit();
    });
    clicker.start();
    QTimer::singleShot(3 * 1000 * Seconds, &playing, &QEventLoop::quit);
    playing.exec();
    app->delivered = nullptr;

    QCOMPARE(clicks, ClicksPerSecond * Seconds);
    QVERIFY(!Form4->Timer1->isActive());
    QCOMPARE(Form4->TapImage->size(), QSize(300, 300));
    QVERIFY(!frames.empty());
    qInfo("%d clicks, %zu frames, the Earth up to %d px wide; frame median %.1f ms, longest %.1f ms "
          "(processor time: median %.1f ms, longest %.1f ms); longest click %.1f ms",
          clicks, frames.size(), widest, percentile(frames, 0.5), percentile(frames, 1.0),
          percentile(frameCpu, 0.5), percentile(frameCpu, 1.0), percentile(clicksMs, 1.0));
}

int main(int argc, char *argv[])
{
    TimedApplication app(argc, argv);
    BenchTapping bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_tapping.moc"
