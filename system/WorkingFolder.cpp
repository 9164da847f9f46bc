#include "system/WorkingFolder.h"

#include "base/GameError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace {

const QString FolderName = QStringLiteral("zephyrand");

[[noreturn]] void folderError(const QString &what, const QString &path, const QString &reason)
{
    throw GameError(ErrorKind::File, QStringLiteral("%1 %2: %3").arg(what, path, reason));
}

std::filesystem::path pathOf(const QString &folder)
{
    return QFile::encodeName(folder).toStdString();
}

QString reasonOf(const std::error_code &error)
{
    return QString::fromLocal8Bit(error.message());
}

void createFolder(const QString &folder)
{
    std::error_code error;
    std::filesystem::create_directories(pathOf(folder), error);
    if (error)
        folderError(QStringLiteral("Cannot create folder"), folder, reasonOf(error));
}

void copyMissingSounds(const QString &soundsFolder, const QString &folder)
{
    const QDir target(folder);
    for (const QFileInfo &sound : QDir(soundsFolder).entryInfoList(QDir::Files, QDir::Name)) {
        const QString copy = target.filePath(sound.fileName());
        if (QFileInfo::exists(copy))
            continue;
        QFile source(sound.filePath());
        if (!source.copy(copy))
            folderError(QStringLiteral("Cannot copy"), sound.filePath(), source.errorString());
    }
}

} // namespace

QString InstalledSoundsFolder(const QString &programFolder)
{
    const QFileInfo data(QDir(programFolder).filePath(QStringLiteral(ZEPHYRAND_DATA_FROM_PROGRAM)));
    return data.isDir() ? data.canonicalFilePath() : QString();
}

QString PlayersGameFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + FolderName;
}

void EnterGameFolder(const QString &folder, const QString &soundsFolder)
{
    createFolder(folder);
    if (!soundsFolder.isEmpty())
        copyMissingSounds(soundsFolder, folder);
    std::error_code error;
    std::filesystem::current_path(pathOf(folder), error);
    if (error)
        folderError(QStringLiteral("Cannot enter folder"), folder, reasonOf(error));
}

void EnterWorkingFolder(const QString &askedFolder)
{
    const QString sounds = InstalledSoundsFolder(QCoreApplication::applicationDirPath());
    if (!askedFolder.isEmpty())
        EnterGameFolder(askedFolder, sounds);
    else if (!sounds.isEmpty())
        EnterGameFolder(PlayersGameFolder(), sounds);
}
