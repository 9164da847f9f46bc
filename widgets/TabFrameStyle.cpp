#include "widgets/TabFrameStyle.h"

#include "widgets/BandedFill.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

namespace {

// The rows and columns taken whole from each edge of the frame as the style
// draws it: its lines, corners and shadow lie within them.
constexpr int Edge = 8;
// The small frame's side: both edges and the middle row or column.
constexpr int SmallSide = 2 * Edge + 1;

} // namespace

TabFrameStyle *TabFrameStyle::shared()
{
    // Made with the application and gone with it, as the style it stands on.
    static TabFrameStyle *style = [] {
        auto *made = new TabFrameStyle;
        made->setParent(qApp);
        return made;
    }();
    return style;
}

void TabFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (element == PE_FrameTabWidget && drawStretched(option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool TabFrameStyle::drawStretched(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *frameOption = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option);
    const QRect frame = option->rect;
    if (!frameOption || frame.width() <= SmallSide || frame.height() <= SmallSide
        || baseStyle()->name() != QLatin1String("fusion") || painter->transform().type() > QTransform::TxTranslate
        || painter->device()->devicePixelRatio() != 1)
        return false;

    QStyleOptionTabWidgetFrame smallOption = *frameOption;
    smallOption.rect = QRect(0, 0, SmallSide, SmallSide);
    QImage small(smallOption.rect.size(), QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    QPainter canvas(&small);
    QProxyStyle::drawPrimitive(PE_FrameTabWidget, &smallOption, &canvas, widget);
    canvas.end();

    // The corners, copied: where the small frame's right and bottom edges
    // begin, and where the frame's do.
    const QRect smallCorner(0, 0, Edge, Edge);
    const QPoint smallFar(Edge + 1, Edge + 1);
    const QPoint farCorner = frame.bottomRight() - QPoint(Edge - 1, Edge - 1);
    painter->drawImage(frame.topLeft(), small, smallCorner);
    painter->drawImage(QPoint(farCorner.x(), frame.top()), small, smallCorner.translated(smallFar.x(), 0));
    painter->drawImage(QPoint(frame.left(), farCorner.y()), small, smallCorner.translated(0, smallFar.y()));
    painter->drawImage(farCorner, small, smallCorner.translated(smallFar));

    // The edges, a row or column of them at a time, and the inside: each
    // the small frame's pixel at its middle, filled over the frame's length.
    const auto stretch = [&](QPoint pixel, const QRect &over) {
        const QColor colour = small.pixelColor(pixel);
        if (colour.alpha() != 0)
            FillInBands(*painter, over, colour);
    };
    const int across = frame.width() - 2 * Edge;
    const int down = frame.height() - 2 * Edge;
    for (int i = 0; i < Edge; ++i) {
        stretch({Edge, i}, QRect(frame.left() + Edge, frame.top() + i, across, 1));
        stretch({Edge, smallFar.y() + i}, QRect(frame.left() + Edge, farCorner.y() + i, across, 1));
        stretch({i, Edge}, QRect(frame.left() + i, frame.top() + Edge, 1, down));
        stretch({smallFar.x() + i, Edge}, QRect(farCorner.x() + i, frame.top() + Edge, 1, down));
    }
    stretch({Edge, Edge}, QRect(frame.topLeft() + QPoint(Edge, Edge), QSize(across, down)));
    return true;
}
