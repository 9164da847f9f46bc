#pragma once

#include <QProxyStyle>

// The application's style, but the frame round a tab widget's pages is drawn
// without the toolkit's helper threads. The toolkit draws a line a pixel at a
// time and shares a line of 96 pixels or more out among threads of its own,
// waiting for them: the frame's lines, as long as the page is wide and
// tall, started and woke those threads at the home screen's first paint. So
// the frame is drawn small, and stretched: its corners copied, each pixel of
// its middle row and column filled along the edges, its middle over the
// inside, each fill in bands the toolkit keeps on this thread.
//
// Only a frame known to be flat, the same all along its edges, is drawn so:
// the Fusion style's, on a painter that only moves. Any other is drawn as the
// style draws it.
class TabFrameStyle : public QProxyStyle
{
public:
    // The one the game's tab widgets share.
    static TabFrameStyle *shared();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    TabFrameStyle() = default;

    // Draws the frame option gives stretched from a small one; false if it
    // is not a frame to draw so.
    bool drawStretched(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
};
