#include "GameSession.h"

#include "progress/Unit_Savegame.h"
#include "screens/Game.h"
#include "screens/Unit_Home.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

GameSession::GameSession() = default;

GameSession::~GameSession()
{
    DestroyScreens();
}

namespace {

// The application's own loop, as the program runs it: the game ends that one,
// and only its exec() starts afresh after an earlier ending.
int runUntilTheGameEnds(int patienceMilliseconds)
{
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, [] { QCoreApplication::exit(GameSession::GameWentOn); });
    patience.start(patienceMilliseconds);
    return QCoreApplication::exec();
}

} // namespace

int GameSession::closeHomeWindow()
{
    QTimer::singleShot(0, Form1, &QWidget::close);
    return runUntilTheGameEnds(500);
}

int GameSession::endBy(std::function<void()> action)
{
    QTimer::singleShot(0, Form1, std::move(action));
    return runUntilTheGameEnds(500);
}

int GameSession::endFromOutside(int afterMilliseconds)
{
    QTimer::singleShot(afterMilliseconds, Form1, QuitGameWithoutAsking);
    return runUntilTheGameEnds(afterMilliseconds + 2000);
}

void GameSession::breakSaves()
{
    // Saves asked for before are not broken.
    WaitForSaves();
    QFile::remove(folder.filePath(SavefileName));
    QDir(folder.path()).mkdir(SavefileName);
}

void GameSession::mendSaves()
{
    WaitForSaves();
    QDir(folder.path()).rmdir(SavefileName);
}

void GameSession::start()
{
    StartGame();
}
