#include "app/CommandLine.h"
#include "base/GameError.h"
#include "windows/ModalDialogs.h"
#include "system/QuitRequests.h"
#include "base/Random.h"
#include "system/SingleInstance.h"
#include "system/WorkingFolder.h"
#include "screens/Game.h"
#include "screens/Look.h"
#include "screens/Unit_Home.h"
#include "windows/GameWindow.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace {

// The icon the window manager shows for the game's windows, drawn at its
// sizes as the game was built.
QIcon WindowIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        const QByteArray pixels = QResource(QStringLiteral(":/window-icon/%1.argb").arg(size)).uncompressedData();
        if (pixels.size() != size * size * 4)
            continue;
        const QImage drawn(reinterpret_cast<const uchar *>(pixels.constData()), size, size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(drawn.copy()));
    }
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    NameProgram();
    CommandLine commandLine(argc, argv);
    if (const std::optional<int> exitCode = commandLine.answered())
        return *exitCode;

    QApplication app(argc, argv);
    commandLine.checkRemaining(app);
    QApplication::setWindowIcon(WindowIcon());
    Look::InstallGameFonts();
    Randomize();

    SingleInstance instance;
    try {
        EnterWorkingFolder(commandLine.gameFolder());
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
    QObject::connect(&instance, &SingleInstance::activationRequested, Form1, &GameWindow::bringTopScreenForward);
    // SIGTERM, SIGINT, SIGHUP and a logout end the game in its one way.
    QuitRequests quitRequests;
    QObject::connect(&quitRequests, &QuitRequests::quitRequested, Form1, QuitGame);

    const int exitCode = app.exec();
    DestroyScreens();
    return exitCode;
}
