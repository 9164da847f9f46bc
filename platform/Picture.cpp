/*
 * Shows an SVG drawing through a pixmap shared by pictures of the same drawing and pixel size,
 * held in a table that counts its users. The first paint takes a share; after a resize the old
 * pixmap is stretched until the timer fires, and then the share is swapped for one at the new
 * size. The table has no lock, so it belongs to one thread.
 */
#include "platform/Picture.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimerEvent>

namespace {

// How long a new size must hold before the drawing is rendered at it.
constexpr int SettlingMilliseconds = 150;

struct Rendering
{
    QPixmap pixmap;
    int users = 0;
};

// The renderings in use, by drawing and size; each goes when its last user does.
QHash<QString, Rendering> &renderings()
{
    static QHash<QString, Rendering> inUse;
    return inUse;
}

QPixmap renderDrawing(const QString &resource, QSize pixels, qreal pixelRatio)
{
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter canvas(&pixmap);
    QSvgRenderer(resource).render(&canvas);
    canvas.end();
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

} // namespace

Picture::Picture(const QString &resource, QWidget *parent)
    : QWidget(parent)
    , m_resource(resource)
{
}

Picture::~Picture()
{
    releaseRendering();
}

void Picture::paintEvent(QPaintEvent *)
{
    if (m_rendered.isNull())
        renderAtPresentSize();
    QPainter painter(this);
    if (m_rendered.size() == pixelSize()) {
        painter.drawPixmap(0, 0, m_rendered);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), m_rendered);
    }
}

void Picture::resizeEvent(QResizeEvent *)
{
    // Each resize restarts the wait. Before the first paint there is nothing to refresh, as that
    // paint renders at the size it finds.
    if (!m_rendered.isNull())
        m_settling.start(SettlingMilliseconds, this);
}

void Picture::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_settling.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_settling.stop();
    if (m_rendered.size() != pixelSize()) {
        renderAtPresentSize();
        update();
    }
}

QSize Picture::pixelSize() const
{
    // Device pixels: 100 by 50 at a ratio of 2 gives 200 by 100.
    return size() * devicePixelRatio();
}

void Picture::renderAtPresentSize()
{
    const QSize pixels = pixelSize();
    const QString key = QStringLiteral("%1@%2x%3").arg(m_resource).arg(pixels.width()).arg(pixels.height());
    if (key == m_renderingKey)
        return;
    // Goes before the lookup: it may erase an entry, which would invalidate a reference into the
    // table.
    releaseRendering();
    Rendering &rendering = renderings()[key];
    if (rendering.users == 0)
        rendering.pixmap = renderDrawing(m_resource, pixels, devicePixelRatio());
    ++rendering.users;
    m_renderingKey = key;
    m_rendered = rendering.pixmap;
}

void Picture::releaseRendering()
{
    if (m_renderingKey.isEmpty())
        return;
    m_rendered = QPixmap();
    auto rendering = renderings().find(m_renderingKey);
    if (rendering != renderings().end() && --rendering->users == 0)
        renderings().erase(rendering);
    m_renderingKey.clear();
}
