#pragma once

#include <QHash>
#include <QPixmap>
#include <QProxyStyle>

// The application's style, but an entry's panel (its base and rounded frame)
// is drawn once for each look it takes and then copied. An entry is repainted
// whole at every key, and drawing its frame afresh took most of the repaint:
// twenty times the rest of it at the entries' sizes.
class KeptPanelStyle : public QProxyStyle
{
public:
    // The one the game's entries share.
    static KeptPanelStyle *shared();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // What a panel's drawing depends on.
    struct Look
    {
        QSize size;
        qreal pixelRatio;
        int state;
        int lineWidth;
        int features;
        QRgb base;
        QRgb window;
        QRgb highlight;

        bool operator==(const Look &) const = default;
    };

private:
    KeptPanelStyle() = default;

    // A panel for each size and look drawn lately: a few entries, each in a
    // few states (focused or not, enabled or not).
    mutable QHash<Look, QPixmap> m_kept;
};

size_t qHash(const KeptPanelStyle::Look &look, size_t seed = 0);
