#pragma once

#include <QString>

#include <memory>

class QPainter;
class QRectF;

// One of the game's SVG drawings, read from the resources.
class Drawing
{
public:
    virtual ~Drawing() = default;

    // Draws the whole drawing stretched over bounds.
    virtual void render(QPainter *painter, const QRectF &bounds) = 0;
};

// The drawing of a resource. Everything that shows the same drawing at the
// same time shares one reading of it; the reading goes when the last of them
// lets go. The drawings are read by the drawing module (widgets/svg), loaded
// when the first drawing is wanted; without it each drawing draws nothing.
std::shared_ptr<Drawing> DrawingOf(const QString &resource);
