#include "widgets/Picture.h"

#include "widgets/Drawing.h"

#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>

namespace {

// How long a new size must hold before the drawing is rendered at it.
constexpr int SettlingMilliseconds = 150;
// Two sizes this close together, and a picture that stretches while resized
// is on the move.
constexpr int MovingMilliseconds = 100;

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

void Picture::keepRendering()
{
    m_underMovement = true;
}

void Picture::stretchWhileResized()
{
    m_stretchWhileResized = true;
}

void Picture::keepPartBehind(QWidget *child)
{
    Q_ASSERT(child->parentWidget() == this);
    m_partChild = child;
    dropPart();
}

void Picture::draw(QPainter &painter) const
{
    DrawingOf(m_resource)->render(&painter, rect());
}

void Picture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!m_underMovement && !m_moving) {
        // Read afresh for each painting: it takes a millisecond, and a
        // page's drawing read and kept would hold 200 KB.
        releaseRendering();
        painter.setClipRegion(event->region());
        if (const QRect part = partAround(event->rect()); !part.isEmpty()) {
            paintPart(painter, part);
            return;
        }
        draw(painter);
        return;
    }
    if (m_rendered.isNull())
        renderAtPresentSize();
    if (m_rendered.size() == pixelSize()) {
        painter.drawPixmap(0, 0, m_rendered);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), m_rendered);
    }
}

void Picture::resizeEvent(QResizeEvent *)
{
    dropPart();
    // Its size changing again and again once shown, it is on the move (a
    // screen's layout settling only changes it once): each frame of it
    // stretches the kept rendering.
    if (m_stretchWhileResized && isVisible()) {
        if (m_lastResize.isValid() && m_lastResize.elapsed() < MovingMilliseconds)
            m_moving = true;
        m_lastResize.start();
    }
    if (!m_rendered.isNull())
        m_settling.start(SettlingMilliseconds, this);
}

void Picture::hideEvent(QHideEvent *)
{
    dropPart();
}

void Picture::dropPart()
{
    m_part = QPixmap();
    m_partRect = QRect();
}

QRect Picture::partAround(const QRect &area) const
{
    if (!m_partChild || !m_partChild->isVisible())
        return {};
    const QRect place = m_partChild->geometry();
    return place.contains(area) ? place : QRect();
}

void Picture::paintPart(QPainter &painter, const QRect &part)
{
    if (part != m_partRect || m_part.isNull()) {
        m_part = QPixmap(part.size() * devicePixelRatio());
        m_part.setDevicePixelRatio(devicePixelRatio());
        // A picture that covers itself edge to edge keeps its part without
        // transparency: copied, not blended, onto the screen.
        m_part.fill(testAttribute(Qt::WA_OpaquePaintEvent) ? Qt::black : Qt::transparent);
        QPainter canvas(&m_part);
        canvas.translate(-part.topLeft());
        draw(canvas);
        canvas.end();
        m_partRect = part;
    }
    painter.drawPixmap(part.topLeft(), m_part);
}

void Picture::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_settling.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_settling.stop();
    const bool stretched = !m_rendered.isNull() && m_rendered.size() != pixelSize();
    if (m_underMovement) {
        if (stretched)
            renderAtPresentSize();
    } else {
        // At rest again: drawn each time from now on, as still pictures are.
        m_moving = false;
        releaseRendering();
    }
    if (stretched)
        update();
}

QSize Picture::pixelSize() const
{
    return size() * devicePixelRatio();
}

void Picture::renderAtPresentSize()
{
    const QSize pixels = pixelSize();
    const QString key = QStringLiteral("%1@%2x%3").arg(m_resource).arg(pixels.width()).arg(pixels.height());
    if (key == m_renderingKey)
        return;
    releaseRendering();
    Rendering &rendering = renderings()[key];
    if (rendering.users == 0) {
        rendering.pixmap = QPixmap(pixels);
        rendering.pixmap.setDevicePixelRatio(devicePixelRatio());
        rendering.pixmap.fill(Qt::transparent);
        QPainter canvas(&rendering.pixmap);
        draw(canvas);
        canvas.end();
    }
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
