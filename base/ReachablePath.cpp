/*
 * Prefixes a relative name only when the working folder's name does not survive decoding to text
 * and encoding back.
 */
#include "base/ReachablePath.h"

#include <QFile>

#include <cstdlib>
#include <unistd.h>

namespace {

bool workingFolderNameIsText()
{
    char *here = ::get_current_dir_name();
    // With no name to test, the path stays unchanged.
    if (!here)
        return true;
    const QByteArray name(here);
    std::free(here);
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

} // namespace

QString ReachablePath(const QString &fileName)
{
    if (fileName.startsWith(u'/') || workingFolderNameIsText())
        return fileName;
    return QStringLiteral("/proc/self/cwd/") + fileName;
}
