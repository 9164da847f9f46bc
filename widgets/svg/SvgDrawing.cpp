/*
 * Parses the resource once, when built; each render fits it to the bounds.
 */
#include "widgets/svg/SvgDrawing.h"

SvgDrawing::SvgDrawing(const QString &resource)
    : m_renderer(resource)
{
}

void SvgDrawing::render(QPainter *painter, const QRectF &bounds)
{
    m_renderer.render(painter, bounds);
}
