/*
 * Puts the stored link before a relative file name when the working folder's name does not survive
 * Qt's decoding and encoding.
 */
#include "base/ReachablePath.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace {

QString workingFolderLink;

bool workingFolderNameIsText()
{
    std::error_code failed;
    const std::filesystem::path here = std::filesystem::current_path(failed);
    // With the folder unknown, ReachablePath leaves the name as it is.
    if (failed)
        return true;
    const QByteArray name = QByteArray::fromStdString(here.native());
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

} // namespace

QString ReachablePath(const QString &fileName)
{
    // The folder is looked up last and afresh, so a changed working folder counts at the next
    // call.
    if (workingFolderLink.isEmpty() || fileName.startsWith(u'/') || workingFolderNameIsText())
        return fileName;
    return workingFolderLink + u'/' + fileName;
}

void ReachWorkingFolderThrough(const QString &link)
{
    workingFolderLink = link;
}
