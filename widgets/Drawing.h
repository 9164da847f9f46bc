#pragma once

#include <QSvgRenderer>

#include <memory>

class QString;

// The drawing of one of the game's SVG resources, read by Qt's SVG renderer.
// Everything that shows the same drawing at the same time shares one reading
// of it; the reading goes when the last of them lets go.
std::shared_ptr<QSvgRenderer> DrawingOf(const QString &resource);

// Forgets every reading, so that the next game of the process reads its
// drawings afresh; those still held stay with their holders.
void ForgetDrawings();
