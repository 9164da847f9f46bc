#pragma once

#include "widgets/Drawing.h"

#include <QSvgRenderer>

// A drawing read by Qt's SVG renderer.
class SvgDrawing : public Drawing
{
public:
    explicit SvgDrawing(const QString &resource);

    void render(QPainter *painter, const QRectF &bounds) override;

private:
    QSvgRenderer m_renderer;
};
