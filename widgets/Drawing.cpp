/*
 * Keeps only weak pointers by resource name, so the cache itself never keeps a drawing alive; an
 * expired entry is read anew and replaced.
 */
#include "widgets/Drawing.h"

#include <QHash>
#include <QSvgRenderer>

std::shared_ptr<QSvgRenderer> DrawingOf(const QString &resource)
{
    static QHash<QString, std::weak_ptr<QSvgRenderer>> read;
    std::shared_ptr<QSvgRenderer> drawing = read.value(resource).lock();
    if (!drawing) {
        drawing = std::make_shared<QSvgRenderer>(resource);
        read.insert(resource, drawing);
    }
    return drawing;
}
