/*
 * Keeps weak pointers to the renderers by resource name, so the table keeps none alive: a lookup
 * whose renderer has gone reads the resource again and replaces the entry.
 */
#include "widgets/Drawing.h"

#include <QHash>

namespace {

QHash<QString, std::weak_ptr<QSvgRenderer>> &readings()
{
    static QHash<QString, std::weak_ptr<QSvgRenderer>> read;
    return read;
}

} // namespace

std::shared_ptr<QSvgRenderer> DrawingOf(const QString &resource)
{
    std::shared_ptr<QSvgRenderer> drawing = readings().value(resource).lock();
    if (!drawing) {
        drawing = std::make_shared<QSvgRenderer>(resource);
        readings().insert(resource, drawing);
    }
    return drawing;
}

void ForgetDrawings()
{
    readings().clear();
}
