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

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace {

// A later launch in the game folder brings the running game's home window to
// the front. It is never shown from here: a hidden home window means the game
// is ending.
void BringHomeWindowForward()
{
    Form1->setWindowState(Form1->windowState() & ~Qt::WindowMinimized);
    Form1->raise();
    Form1->activateWindow();
}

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
        if (!instance.claim(QDir::currentPath()))
            return 0;
        StartGame();
    } catch (const GameError &error) {
        return ReportStartupFailure(error);
    }

    QObject::connect(&instance, &SingleInstance::activationRequested, Form1, BringHomeWindowForward);
    // SIGTERM, SIGINT, SIGHUP and a logout end the game in its one way, with
    // nobody asked: they must end it even where no save can be made.
    QuitRequests quitRequests;
    QObject::connect(&quitRequests, &QuitRequests::quitRequested, Form1, QuitGameWithoutAsking);

    const int exitCode = app.exec();
    DestroyScreens();
    return exitCode;
}
