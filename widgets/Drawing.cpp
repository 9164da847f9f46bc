#include "widgets/Drawing.h"

#include "widgets/DrawingModule.h"

#include <QCoreApplication>
#include <QHash>
#include <QPluginLoader>

namespace {

// What stands for the drawings when the module cannot be loaded.
class Blank : public Drawing
{
public:
    void render(QPainter *, const QRectF &) override {}
};

DrawingModule *drawingModule()
{
    static DrawingModule *const module = [] {
        // The loader may go: the module stays loaded until the process ends.
        QPluginLoader loader(QCoreApplication::applicationDirPath() + QStringLiteral("/" ZEPHYRAND_DRAWING_MODULE));
        auto *loaded = qobject_cast<DrawingModule *>(loader.instance());
        if (!loaded)
            qWarning("No pictures: %s", qPrintable(loader.errorString()));
        return loaded;
    }();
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
