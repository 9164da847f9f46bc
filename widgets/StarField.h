#pragma once

#include <QRectF>

class QPainter;

// The deep-space background of the game's pages, drawn by code: the same
// picture as the drawing ":/pictures/star_field.svg", stretched over target
// as that drawing is, without reading it (reading and drawing the SVG took a
// tenth of the game's start, and kept its reader's code in memory).
void DrawStarField(QPainter &painter, const QRectF &target);
