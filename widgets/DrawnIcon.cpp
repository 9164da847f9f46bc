/*
 * Renders the icon's SVG resource each time it is painted, through the reading DrawingOf() shares;
 * pixmap() has paint() fill a transparent image and passes the result to the style for modes other
 * than Normal and Active.
 */
#include "widgets/DrawnIcon.h"

#include "widgets/Drawing.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

QIcon DrawnIcon::of(const QString &resource)
{
    // The QIcon takes ownership of the engine and deletes it.
    return QIcon(new DrawnIcon(resource));
}

DrawnIcon::DrawnIcon(const QString &resource)
    : m_resource(resource)
{
}

void DrawnIcon::paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State)
{
    DrawingOf(m_resource)->render(painter, rect);
}

// A disabled or selected icon looks as the style makes such icons look.
QPixmap DrawnIcon::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter, image.rect(), mode, state);
    // The painter must let go of the image before it is moved into the pixmap.
    painter.end();
    const QPixmap drawn = QPixmap::fromImage(std::move(image));
    if (mode == QIcon::Normal || mode == QIcon::Active)
        return drawn;
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
}

QIconEngine *DrawnIcon::clone() const
{
    return new DrawnIcon(m_resource);
}
