#include "widgets/BandedFill.h"

#include <QBrush>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The toolkit shares out a fill of 96 spans or more; a row is three spans
// where the rect's sides fall between pixels, one where they do not.
constexpr qreal MostRows = 31;

} // namespace

void FillInBands(QPainter &painter, const QRectF &rect, const QBrush &gradient)
{
    const QTransform placing = painter.transform();
    const QRectF pixels = placing.mapRect(rect);
    if (pixels.height() <= MostRows) {
        painter.fillRect(rect, gradient);
        return;
    }
    // The bands meet on whole rows of pixels, so that each row is filled once
    // and the rows at the rect's edges as partly as in one fill.
    QBrush placed = gradient;
    placed.setTransform(gradient.transform() * placing);
    painter.save();
    painter.resetTransform();
    for (qreal top = pixels.top(); top < pixels.bottom();) {
        const qreal bottom = std::min(pixels.bottom(), std::floor(top) + MostRows);
        painter.fillRect(QRectF(pixels.left(), top, pixels.width(), bottom - top), placed);
        top = bottom;
    }
    painter.restore();
}
