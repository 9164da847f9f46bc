#include "windows/GameWindow.h"

#include "windows/Handler.h"
#include "windows/X11Desktop.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

GameWindow *theMainWindow = nullptr;
GameWindow *theScreenInFront = nullptr;
// The open screens in the order they were opened: each covers the ones before
// it as the pages of a book do, whatever window the desktop last activated.
std::vector<GameWindow *> openScreens;
// The desktop's frame around a game window, as last seen. The desktop tells
// it only once a window is on the screen, so the very first window is placed
// as if it had none and placed again as soon as it shows.
QMargins knownFrameMargins;
// How long after a screen opens the one it covers has done painting.
constexpr int CoveredSettlingMs = 500;

} // namespace

GameWindow::GameWindow(Placement placement, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_placement(placement)
{
    setWindowTitle(QStringLiteral("Zephyrand"));
    resize(ClientSize);
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::black);
    setPalette(page);
    setAttribute(Qt::WA_QuitOnClose, false);
}

GameWindow::~GameWindow()
{
    if (theMainWindow == this)
        theMainWindow = nullptr;
    if (theScreenInFront == this)
        theScreenInFront = nullptr;
    std::erase(openScreens, this);
}

void GameWindow::makeMainWindow()
{
    theMainWindow = this;
    setAttribute(Qt::WA_QuitOnClose, true);
}

GameWindow *GameWindow::mainWindow()
{
    return theMainWindow;
}

GameWindow *GameWindow::screenInFront()
{
    return theScreenInFront;
}

void GameWindow::bringTopScreenForward()
{
    if (openScreens.empty())
        return;
    GameWindow *top = openScreens.back();
    QWidget *box = QApplication::activeModalWidget();
    // The player is in the game already: whatever else is minimized stays
    // so, and the keyboard is not moved even for a moment.
    const bool playerIsHere = X11Desktop::GameIsActive().value_or(QApplication::activeWindow() != nullptr)
                              && !top->isMinimized();
    if (!playerIsHere) {
        for (GameWindow *screen : openScreens) {
            if (screen->isMinimized())
                screen->setWindowState(screen->windowState() & ~Qt::WindowMinimized);
        }
    }
    top->raise();
    if (box)
        box->raise();
    // Activating a window gives the keyboard back to its own focus widget,
    // as the player left it.
    if (!playerIsHere) {
        QWidget *front = box ? box : top;
        front->activateWindow();
        // Without the player's say, some window managers (metacity) leave
        // the terminal the game was launched from in front.
        X11Desktop::ActivateForPlayer(front->windowHandle());
    }
}

void GameWindow::putOnTop()
{
    std::erase(openScreens, this);
    openScreens.push_back(this);
}

void GameWindow::Open()
{
    theScreenInFront = this;
    putOnTop();
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    placeForFirstShowing();
    comeBackWhereLeft();
    GameWindow *underneath = screenUnderneath();
    keepOver(underneath);
    show();
    belongTo(underneath);
    raise();
    activateWindow();
    giveBackImagesOfCoveredScreens();
    FormShow();
}

void GameWindow::Leave()
{
    // The desktop would give the keyboard to home, whose page this is; the
    // player goes back to the screen underneath. It is asked for while this
    // screen still has the keyboard: a Wayland desktop hands it on only from
    // the window that has it.
    if (isActiveWindow()) {
        if (GameWindow *underneath = screenUnderneath())
            underneath->activateWindow();
    }
    hide();
}

void GameWindow::closeEvent(QCloseEvent *event)
{
    if (RunHandler([this] { FormClose(); }))
        event->accept();
    else
        event->ignore();
}

void GameWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        theScreenInFront = this;
    QWidget::changeEvent(event);
}

void GameWindow::hideEvent(QHideEvent *event)
{
    if (theScreenInFront == this)
        theScreenInFront = nullptr;
    QWidget::hideEvent(event);
    // A minimized screen keeps its image: the desktop may ask for it back at
    // any time.
    if (!isVisible()) {
        m_leftAt = geometry();
        std::erase(openScreens, this);
        giveBackImage();
    }
}

// Put away, a window is handed back by the desktop to the plain screen at
// its frame's corner, and the toolkit takes that for its new place (a title
// bar higher on GNOME's and metacity's): the screen asks again for the place
// it was left at.
void GameWindow::comeBackWhereLeft()
{
    if (m_leftAt.isValid() && !desktopPlacesWindows())
        setGeometry(m_leftAt);
}

// The screens under a newly opened one give back their images. The one that
// had the keyboard paints itself once more as it loses it, so it gives its
// image back a moment later, if it is still hidden under this one.
void GameWindow::giveBackImagesOfCoveredScreens()
{
    const QPointer<GameWindow> front(this);
    const auto coveredByFront = [front](const GameWindow *screen) {
        return front && front->isVisible() && screen != front && screen->isVisible() && !screen->isMinimized()
               && front->geometry().contains(screen->geometry());
    };
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *screen = qobject_cast<GameWindow *>(window);
        if (!screen || !coveredByFront(screen))
            continue;
        if (!screen->isActiveWindow()) {
            screen->giveBackImage();
            continue;
        }
        QTimer::singleShot(CoveredSettlingMs, screen, [screen, coveredByFront] {
            if (coveredByFront(screen) && !screen->isActiveWindow())
                screen->giveBackImage();
        });
    }
}

// A screen keeps no image of itself, a whole window's worth of memory, while
// nothing of it shows: put away, or covered by the screen opened over it. It
// is painted afresh when it shows again.
void GameWindow::giveBackImage()
{
    QBackingStore *image = backingStore();
    if (!image || image->size() == QSize(1, 1))
        return;
    image->resize(QSize(1, 1));
    m_imageGivenBack = true;
}

void GameWindow::placeForFirstShowing()
{
    if (m_placed)
        return;
    m_placed = true;

    placeWithin(knownFrameMargins);
    create();
    windowHandle()->installEventFilter(this);
}

// The open screen this one covers: the last opened before it.
GameWindow *GameWindow::screenUnderneath() const
{
    GameWindow *underneath = nullptr;
    for (GameWindow *screen : openScreens) {
        if (screen != this)
            underneath = screen;
    }
    return underneath;
}

// On X11 the other screens belong to the one they cover as well, for the
// desktop alone: one game in its task bar and window switcher, and the
// keyboard back on the screen underneath when one is put away.
void GameWindow::belongTo(GameWindow *underneath)
{
    if (underneath && this != theMainWindow && !desktopPlacesWindows())
        X11Desktop::SetTransientFor(windowHandle(), underneath->windowHandle());
}

// Where the desktop places the windows, the other screens are the own of the
// screen they cover: the desktop keeps each over it, as a page over home,
// instead of somewhere else beside it, and gives that screen the keyboard
// back when it is put away. It is told before the screen shows.
void GameWindow::keepOver(GameWindow *underneath)
{
    if (!desktopPlacesWindows() || !underneath || this == theMainWindow)
        return;
    windowHandle()->setTransientParent(underneath->windowHandle());
}

bool GameWindow::desktopPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void GameWindow::placeWithin(QMargins frameMargins)
{
    QScreen *desktop = screen();
    QPoint centre = desktop ? desktop->availableGeometry().center() : QPoint();
    if (m_placement == Placement::CentredOverMainWindow && theMainWindow && theMainWindow != this) {
        // Home's own place with the frame its screens get: exactly over home
        // however the desktop tells the frame, or is late to.
        centre = theMainWindow->geometry().marginsAdded(frameMargins).center();
        if (QScreen *under = QGuiApplication::screenAt(centre))
            desktop = under;
    }
    if (!desktop) {
        resize(ClientSize);
        return;
    }
    const QRect place = firstPlacement(ClientSize, frameMargins, desktop->availableGeometry(), centre);
    // On a screen too small for the page the window is made smaller than its
    // layout asks, so that the title bar and the tabs stay in reach.
    if (place.size() != ClientSize)
        setMinimumSize(place.size());
    setGeometry(place);
}

bool GameWindow::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *window = windowHandle();
    if (watched != window || event->type() != QEvent::Expose || !window->isExposed())
        return QWidget::eventFilter(watched, event);
    // Uncovered, a screen without its image paints itself whole again before
    // Qt shows what it holds of it.
    if (m_imageGivenBack) {
        m_imageGivenBack = false;
        update();
    }
    if (!m_frameSeen) {
        m_frameSeen = true;
        QMargins frame = window->frameMargins();
        // A scaled window sees its frame rounded to whole logical pixels,
        // perhaps down: allow a pixel more on each side.
        if (window->devicePixelRatio() != 1.0)
            frame += QMargins(1, 1, 1, 1);
        if (frame != knownFrameMargins) {
            knownFrameMargins = frame;
            placeWithin(frame);
        }
    }
    return QWidget::eventFilter(watched, event);
}

QRect GameWindow::firstPlacement(QSize clientSize, QMargins frameMargins, QRect available,
                                 QPoint centre)
{
    QRect frame({}, clientSize.grownBy(frameMargins));
    if (frame.width() <= available.width() && frame.height() <= available.height()) {
        frame.moveCenter(centre);
        // Centred over a main window that the player pushed partly off the
        // screen, a screen comes back inside.
        const QPoint lastTopLeft = available.topLeft() + QPoint(available.width() - frame.width(),
                                                                available.height() - frame.height());
        frame.moveTo(std::clamp(frame.x(), available.x(), lastTopLeft.x()),
                     std::clamp(frame.y(), available.y(), lastTopLeft.y()));
    } else {
        frame = QRect(available.topLeft(), frame.size().boundedTo(available.size()));
    }
    return frame.marginsRemoved(frameMargins);
}
