#include "platform/Picture.h"

#include <QPainter>
#include <QSvgRenderer>

Picture::Picture(const QString &resource, QWidget *parent)
    : QWidget(parent)
    , m_resource(resource)
{
}

void Picture::paintEvent(QPaintEvent *)
{
    const QSize pixels = size() * devicePixelRatio();
    if (m_rendered.size() != pixels) {
        m_rendered = QPixmap(pixels);
        m_rendered.fill(Qt::transparent);
        QPainter canvas(&m_rendered);
        QSvgRenderer(m_resource).render(&canvas);
        m_rendered.setDevicePixelRatio(devicePixelRatio());
    }
    QPainter(this).drawPixmap(0, 0, m_rendered);
}
