#include "screens/RunGame.h"

#include "base/GameError.h"
#include "base/Random.h"
#include "windows/GameWindow.h"
#include "windows/Handler.h"
#include "windows/ModalDialogs.h"
#include "system/QuitRequests.h"
#include "system/SingleInstance.h"
#include "system/Translations.h"
#include "system/WorkingFolder.h"
#include "screens/Game.h"
#include "screens/Look.h"
#include "widgets/WhenFirstShown.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>

#include <malloc.h>

namespace {

// Room for the home screen's button, drawn once and copied for the other two.
constexpr int FirstPaintStyleImagesKB = 512;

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

void SetUpProcess()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QApplication::setWindowIcon(WindowIcon());
    // Every text in the player's language, the boxes' buttons too.
    InstallTranslations();
    // The texts were laid out for the game's faces, or look-alikes of them.
    Look::InstallGameFonts();
    // Each run deals other strings.
    Randomize();
    // The style would keep images of the buttons and bars it has drawn, up to
    // 10 MB; the screens are repainted seldom, so it draws them afresh. It
    // keeps a few while the home screen is first painted, and none once that
    // is on the screen (RunGame).
    QPixmapCache::setCacheLimit(FirstPaintStyleImagesKB);
    LimitHeaps();
}

void LimitHeaps()
{
    // The font settings' reading allocates all along while the toolkit starts
    // beside it: from one heap, each thread waited for the other's lock, and
    // the first paint came a millisecond later. So the reading, the first
    // thread, takes a second heap. The threads after it (the display
    // connection's reader, the sounds, the saves) make a handful of small
    // allocations: they share these two instead of each reserving one of its
    // own (a hundred kilobytes and more, resident once touched). The C
    // library reads the limit when the first thread first allocates.
    mallopt(M_ARENA_MAX, 2);
}

int RunGame(const QByteArray &gameFolder)
{
    SetUpProcess();

    SingleInstance instance;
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
        WhenFirstOnScreen(Form1, [] { QPixmapCache::setCacheLimit(0); });
    } catch (const GameError &error) {
        return ReportStartupFailure(error);
    }

    // A later launch in the game folder brings the game to the player.
    ConnectHandler(&instance, &SingleInstance::activationRequested, Form1, &GameWindow::bringTopScreenForward);
    // SIGTERM, SIGINT, SIGHUP and a logout end the game in its one way, with
    // nobody asked: they must end it even where no save can be made.
    QuitRequests quitRequests;
    // The application's quit (the session manager's "die", and any
    // QCoreApplication::quit()) would close every window behind the game's
    // back: it asks for the game's ending instead, and only
    // QCoreApplication::exit() ends the event loop from here on.
    quitRequests.takeApplicationQuit();
    ConnectHandler(&quitRequests, &QuitRequests::quitRequested, Form1, QuitGameWithoutAsking);

    const int exitCode = QApplication::exec();
    DestroyScreens();
    return exitCode;
}
