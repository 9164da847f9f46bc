#include "widgets/KeptPanelStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

// More than the game ever shows at once; past it all are let go and drawn
// again as they are needed.
constexpr qsizetype MostKept = 8;

// What the panel's drawing depends on: its size, state and frame, and the
// colours it is drawn in (the entry's text colour, which changes with the
// player's mistakes, is not one of them).
KeptPanelStyle::Look lookOf(const QStyleOptionFrame &panel, qreal pixelRatio)
{
    const QPalette &colours = panel.palette;
    return {panel.rect.size(),
            pixelRatio,
            int(panel.state),
            panel.lineWidth,
            int(panel.features),
            colours.base().color().rgba(),
            colours.window().color().rgba(),
            colours.highlight().color().rgba()};
}

} // namespace

size_t qHash(const KeptPanelStyle::Look &look, size_t seed)
{
    return qHashMulti(seed, look.size.width(), look.size.height(), look.pixelRatio, look.state, look.lineWidth,
                      look.features, look.base, look.window, look.highlight);
}

KeptPanelStyle *KeptPanelStyle::shared()
{
    // Made with the application and gone with it, as the style it stands on.
    static KeptPanelStyle *style = [] {
        auto *made = new KeptPanelStyle;
        made->setParent(qApp);
        return made;
    }();
    return style;
}

void KeptPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    const auto *panel = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element != PE_PanelLineEdit || !panel || !painter->transform().isIdentity()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal pixelRatio = painter->device()->devicePixelRatio();
    const Look look = lookOf(*panel, pixelRatio);
    QPixmap kept = m_kept.value(look);
    if (kept.isNull()) {
        kept = QPixmap(panel->rect.size() * pixelRatio);
        kept.setDevicePixelRatio(pixelRatio);
        kept.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = *panel;
        atOrigin.rect.moveTopLeft({0, 0});
        QPainter canvas(&kept);
        QProxyStyle::drawPrimitive(element, &atOrigin, &canvas, widget);
        canvas.end();
        if (m_kept.size() >= MostKept)
            m_kept.clear();
        m_kept.insert(look, kept);
    }
    painter->drawPixmap(panel->rect.topLeft(), kept);
}
