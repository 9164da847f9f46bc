#pragma once

class QBrush;
class QPainter;
class QRectF;

// Fills rect with a gradient, as QPainter::fillRect does, in bands of at
// most 31 rows of pixels. The toolkit shares a fill of more out among threads
// of its own: on two processors, the X server busy on the other one, a
// gradient filled that way took twice as long as filled by one thread, and
// the first paint started the threads as well. For a painter that only
// moves and stretches.
void FillInBands(QPainter &painter, const QRectF &rect, const QBrush &gradient);
