#include "GameFolder.h"

#include "sound/SoundPlayer.h"
#include "sound/SoundThread.h"

#include <QElapsedTimer>
#include <QTest>

// What a keystroke's sound costs. The very first one starts the thread of
// sounds, which loads the sound module, connects to the sound server and
// hands it the file; the screens' thread only waits for the thread to start.
// Later ones hand the thread a line of work.
class BenchSound : public QObject
{
    Q_OBJECT

private slots:
    void firstSound();
    void keystrokeSound();
};

void BenchSound::firstSound()
{
    GameFolder folder;
    SoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.setFileName(QStringLiteral("type.wav"));
    player.play();
    const qint64 handedOver = clock.nsecsElapsed();
    SoundThread::instance().waitForWork();
    qInfo("first sound of the game: %.2f ms on the screens' thread; module loaded, sound server reached and "
          "sound handed over %.1f ms later",
          handedOver / 1e6, (clock.nsecsElapsed() - handedOver) / 1e6);
}

void BenchSound::keystrokeSound()
{
    GameFolder folder;
    SoundPlayer player;
    player.setFileName(QStringLiteral("type.wav"));
    player.play();
    QBENCHMARK {
        player.setFileName(QStringLiteral("type.wav"));
        player.play();
    }
}

QTEST_MAIN(BenchSound)
#include "bench_sound.moc"
