#include "platform/GameWindow.h"

#include "platform/Handler.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QPixmapCache>
#include <QScreen>

namespace {

GameWindow *theMainWindow = nullptr;
GameWindow *theScreenInFront = nullptr;

} // namespace

GameWindow::GameWindow(Placement placement, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_placement(placement)
{
    // The style would keep images of the buttons and bars it has drawn, up to
    // 10 MB; the screens are repainted seldom, so it draws them afresh.
    QPixmapCache::setCacheLimit(0);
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

void GameWindow::Open()
{
    theScreenInFront = this;
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    placeForFirstShowing();
    show();
    raise();
    activateWindow();
    FormShow();
}

void GameWindow::Leave()
{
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
    // A screen put away keeps no image of itself, a whole window's worth of
    // memory; it is painted afresh when it is shown again. A minimized one
    // keeps it, for the desktop may ask for it back at any time.
    if (!isVisible()) {
        if (QBackingStore *image = backingStore())
            image->resize(QSize(1, 1));
    }
}

void GameWindow::placeForFirstShowing()
{
    if (m_placed)
        return;
    m_placed = true;

    QRect frame({}, size());
    if (m_placement == Placement::CentredOverMainWindow && theMainWindow && theMainWindow != this)
        frame.moveCenter(theMainWindow->geometry().center());
    else if (QScreen *desktop = screen())
        frame.moveCenter(desktop->availableGeometry().center());
    setGeometry(frame);
}
