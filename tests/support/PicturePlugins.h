#pragma once

#include <QFile>
#include <QStringList>

// The picture decoders and icon engines of Qt that this process has loaded,
// each named once.
inline QStringList LoadedPicturePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(the process's maps cannot be read)")};
    // The kernel gives the file a size of 0: read to its end, not to its size.
    QStringList loaded;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line).section(u' ', -1);
        if ((path.contains(u"/imageformats/") || path.contains(u"/iconengines/")) && !loaded.contains(path))
            loaded << path;
    }
    return loaded;
}
