#include "base/ModuleBesideProgram.h"

#include <QCoreApplication>
#include <QPluginLoader>

QObject *LoadModuleBesideProgram(const char *path, const char *withoutIt)
{
    // The loader may go: the module stays loaded until the process ends.
    QPluginLoader loader(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromUtf8(path));
    QObject *module = loader.instance();
    if (!module)
        qWarning("%s: %s", withoutIt, qPrintable(loader.errorString()));
    return module;
}
