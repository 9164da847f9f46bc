#include "GameSession.h"

#include "screens/Game.h"

#include <QTest>

// How long the game takes from nothing to the home screen with the progress
// loaded: the five screens created and the save file read.
class BenchStartup : public QObject
{
    Q_OBJECT

private slots:
    void createScreensAndLoad();
};

void BenchStartup::createScreensAndLoad()
{
    GameSession game;
    QBENCHMARK {
        game.start();
        DestroyScreens();
    }
}

QTEST_MAIN(BenchStartup)
#include "bench_startup.moc"
