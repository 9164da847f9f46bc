#include "widgets/Drawing.h"

#include "base/ModuleBesideProgram.h"
#include "widgets/DrawingModule.h"

#include <QHash>

namespace {

// What stands for the drawings when the module cannot be loaded.
class Blank : public Drawing
{
public:
    void render(QPainter *, const QRectF &) override {}
};

DrawingModule *drawingModule()
{
    static DrawingModule *const module =
        qobject_cast<DrawingModule *>(LoadModuleBesideProgram(ZEPHYRAND_DRAWING_MODULE, "No pictures"));
    return module;
}

} // namespace

std::shared_ptr<Drawing> DrawingOf(const QString &resource)
{
    static QHash<QString, std::weak_ptr<Drawing>> read;
    std::shared_ptr<Drawing> drawing = read.value(resource).lock();
    if (!drawing) {
        DrawingModule *module = drawingModule();
        drawing = module ? std::shared_ptr<Drawing>(module->read(resource)) : std::make_shared<Blank>();
        read.insert(resource, drawing);
    }
    return drawing;
}
