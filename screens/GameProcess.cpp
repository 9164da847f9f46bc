#include "screens/GameProcess.h"

#include "base/AfterRepaints.h"
#include "base/Random.h"
#include "windows/Handler.h"
#include "sound/SoundThread.h"
#include "system/QuitRequests.h"
#include "system/Translations.h"
#include "screens/Game.h"
#include "screens/Look.h"
#include "widgets/Drawing.h"

#include <QApplication>
#include <QPixmapCache>

namespace {

// Room for the style's images of the buttons and bars it has drawn: the home
// screen's button, drawn once and copied for the other two. Qt would keep up
// to 10 MB; the screens are repainted seldom.
constexpr int StyleImagesKB = 512;

} // namespace

GameProcess::GameProcess()
{
    // The icon the window manager shows for the game's windows, in the sizes
    // window managers ask for.
    QApplication::setWindowIcon(Look::IconOfPngs(
        QStringLiteral(":/window-icon/%1x%1/") + QLatin1String(ZEPHYRAND_APP_ID) + QStringLiteral(".png"),
        {16, 32, 48, 64}));
    // Every text in the player's language, the boxes' buttons too.
    InstallTranslations();
    // The texts were laid out for the game's faces, or look-alikes of them.
    Look::InstallGameFonts();
    // Each run deals other strings.
    Randomize();
    QPixmapCache::setCacheLimit(StyleImagesKB);
}

GameProcess::~GameProcess()
{
    DestroyScreens();
    m_quitRequests.reset();
    SoundThread::end();
    EndWorkAfterRepaints();
    ForgetDrawings();
}

void GameProcess::takeQuitRequests()
{
    m_quitRequests = std::make_unique<QuitRequests>();
    // The application's quit (the session manager's "die", and any
    // QCoreApplication::quit()) would close every window behind the game's
    // back: it asks for the game's ending instead, and only
    // QCoreApplication::exit() ends the event loop from here on.
    m_quitRequests->takeApplicationQuit();
    ConnectHandler(m_quitRequests.get(), &QuitRequests::quitRequested, Form1, QuitGameWithoutAsking);
}
