/*
 * Paints the page background from back to front: a vertical gradient, two nebulae, the groups of
 * plain stars, then the bright stars. Everything is placed in the drawing's own 522 by 574 units,
 * and one translate and scale on the painter fits it to the target. The star tables come from the
 * included .inc file, which needs the structs declared ahead of it.
 */
#include "widgets/StarField.h"


#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

struct StarGroup
{
    QRgb colour;
    qreal opacity;
    int count;
};

struct Star
{
    qreal x;
    qreal y;
    qreal radius;
};

// A bright star: a halo over its square, a cross flare from side to side of
// it (its right and bottom as the drawing rounds them) and a core.
struct Glow
{
    qreal left;
    qreal top;
    qreal side;
    qreal right;
    qreal bottom;
    qreal x;
    qreal y;
};

#include "widgets/StarFieldStars.inc"

// The drawing's own size, which the target stretches.
constexpr qreal Width = 522;
constexpr qreal Height = 574;

struct Stop
{
    qreal at;
    QRgb colour;
    qreal opacity;
};

template<typename Gradient>
Gradient withStops(Gradient gradient, std::initializer_list<Stop> stops)
{
    for (const Stop &stop : stops) {
        // A QColor made from a QRgb ignores the alpha byte and starts opaque, so the opacity has
        // to be set separately.
        QColor colour(stop.colour);
        colour.setAlphaF(float(stop.opacity));
        gradient.setColorAt(stop.at, colour);
    }
    return gradient;
}

// A nebula fills only its circle's square, within the page: outside the
// circle its gradient is clear.
void drawNebula(QPainter &painter, QPointF centre, qreal radius, std::initializer_list<Stop> stops)
{
    // For centre (360, 190) and radius 230 the square runs from 130 to 590 across and -40 to 420
    // down, and is cut to 130–522 by 0–420. The gradient keeps the uncut centre and radius, so the
    // cut does not shift it.
    const QRectF square = QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius)
                              .intersected(QRectF(0, 0, Width, Height));
    painter.fillRect(square, withStops(QRadialGradient(centre, radius), stops));
}

} // namespace

void DrawStarField(QPainter &painter, const QRectF &target)
{
    painter.save();
    painter.translate(target.topLeft());
    // The two factors are independent: a target of 1044 by 574 doubles widths alone, and round
    // stars become ellipses.
    painter.scale(target.width() / Width, target.height() / Height);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.fillRect(QRectF(0, 0, Width, Height),
                     withStops(QLinearGradient(0, 0, 0, Height),
                               {{0, 0x02030c, 1}, {0.55, 0x060b24, 1}, {1, 0x0a1233, 1}}));
    drawNebula(painter, {360, 190}, 230, {{0, 0x5a3c9c, 0.38}, {0.5, 0x2c2a78, 0.16}, {1, 0x0a1233, 0}});
    drawNebula(painter, {120, 430}, 190, {{0, 0x1d6a8c, 0.26}, {0.6, 0x153a6a, 0.10}, {1, 0x0a1233, 0}});

    painter.setPen(Qt::NoPen);
    const Star *star = Stars;
    for (const StarGroup &group : StarGroups) {
        QColor colour(group.colour);
        colour.setAlphaF(float(group.opacity));
        painter.setBrush(colour);
        // The star pointer carries on from group to group, so the groups must follow the order of
        // Stars, and their counts together must not exceed its length.
        for (const Star *end = star + group.count; star != end; ++star)
            painter.drawEllipse(QPointF(star->x, star->y), star->radius, star->radius);
    }

    QColor flare(0xe6, 0xef, 0xff);
    flare.setAlphaF(0.7f);
    for (const Glow &glow : Glows) {
        const QRectF square(glow.left, glow.top, glow.side, glow.side);
        painter.fillRect(square, withStops(QRadialGradient(square.center(), glow.side / 2),
                                           {{0, 0xffffff, 0.9}, {0.3, 0xbcd4ff, 0.35}, {1, 0xbcd4ff, 0}}));
        painter.setPen(QPen(flare, 0.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(glow.left, glow.y), QPointF(glow.right, glow.y));
        painter.drawLine(QPointF(glow.x, glow.top), QPointF(glow.x, glow.bottom));
        // Without this the core would be outlined with the flare's pen.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(glow.x, glow.y), 1.3, 1.3);
    }
    painter.restore();
}
