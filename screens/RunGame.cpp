#include "screens/RunGame.h"

#include "base/GameError.h"
#include "windows/GameWindow.h"
#include "windows/Handler.h"
#include "windows/ModalDialogs.h"
#include "system/SingleInstance.h"
#include "system/WorkingFolder.h"
#include "screens/Game.h"
#include "screens/GameProcess.h"

#include <QApplication>

int RunGame(const QByteArray &gameFolder)
{
    // The claim on the folder outlasts the game: its last save is written
    // while no other copy may start there.
    SingleInstance instance;
    GameProcess process;
    try {
        EnterWorkingFolder(gameFolder);
        // One running game per game folder, settled before the game touches it.
        switch (instance.claim(".")) {
        case SingleInstance::Launch::Play:
            break;
        case SingleInstance::Launch::StepAside:
            return 0;
        case SingleInstance::Launch::Refused:
            return ReportLaunchRefused(instance.refusal());
        }
        StartGame();
    } catch (const GameError &error) {
        return ReportStartupFailure(error);
    }

    // A later launch in the game folder brings the game to the player.
    ConnectHandler(&instance, &SingleInstance::activationRequested, Form1, &GameWindow::bringTopScreenForward);
    // SIGTERM, SIGINT, SIGHUP and a logout end the game in its one way, with
    // nobody asked: they must end it even where no save can be made.
    process.takeQuitRequests();
    return QApplication::exec();
}
