#include "GameFolder.h"

#include "platform/SoundPlayer.h"

#include <QElapsedTimer>
#include <QTest>

// What a keystroke's sound costs: the very first one starts the audio system,
// later ones only restart a sound already decoded.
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
    qInfo("first sound of the game: %.2f ms", clock.nsecsElapsed() / 1e6);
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
