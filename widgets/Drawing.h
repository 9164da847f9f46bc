#pragma once

#include <QString>

#include <memory>

class QSvgRenderer;

// One of the game's SVG drawings, read from the resources. Everything that
// shows the same drawing at the same time shares one reading of it; the
// reading goes when the last of them lets go.
std::shared_ptr<QSvgRenderer> DrawingOf(const QString &resource);
