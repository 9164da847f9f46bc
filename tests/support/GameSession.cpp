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

int GameSession::closeHomeWindow()
{
    // The application's own loop, as the program runs it: the game ends that
    // one, and only its exec() starts afresh after an earlier ending.
    QTimer::singleShot(0, Form1, &QWidget::close);
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, [] { QCoreApplication::exit(GameWentOn); });
    patience.start(500);
    return QCoreApplication::exec();
}

void GameSession::breakSaves()
{
    QFile::remove(folder.filePath(SavefileName));
    QDir(folder.path()).mkdir(SavefileName);
}

void GameSession::mendSaves()
{
    QDir(folder.path()).rmdir(SavefileName);
}

void GameSession::start()
{
    StartGame();
}
