#include "system/WorkingFolder.h"

#include "base/GameError.h"
#include "base/ReachablePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

const QByteArray FolderName = QByteArrayLiteral("zephyrand");

[[noreturn]] void folderError(const QString &what, const QByteArray &folder, int error)
{
    throw GameError(ErrorKind::File,
                    QStringLiteral("%1 %2: %3")
                        .arg(what, QFile::decodeName(folder),
                             QString::fromLocal8Bit(std::generic_category().message(error))));
}

bool isFolder(const QByteArray &path)
{
    struct stat status;
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// HOME where it is set, else the home the user database gives.
QByteArray homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty())
        return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry;
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found
        && found->pw_dir && found->pw_dir[0] == '/')
        return QByteArray(found->pw_dir);
    throw GameError(ErrorKind::File, QStringLiteral("Cannot find the home folder: HOME is not set and the "
                                                    "user has no home folder in the user database"));
}

// Each missing folder on the way is made for the user alone, as the desktop's
// data folders are: no other user can read the player's files there, nor
// lock the game folder and keep the game from starting. Folders that are
// already there keep the permissions they have.
void createFolder(const QByteArray &folder)
{
    if (isFolder(folder))
        return;
    QByteArray path;
    for (const std::filesystem::path &part : std::filesystem::path(folder.toStdString())) {
        path = QByteArray::fromStdString((std::filesystem::path(path.toStdString()) / part).native());
        struct stat status;
        if (::stat(path.constData(), &status) == 0)
            continue;
        if (errno != ENOENT || (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST))
            folderError(QStringLiteral("Cannot create folder"), folder, errno);
    }
    if (!isFolder(folder))
        folderError(QStringLiteral("Cannot create folder"), folder, ENOTDIR);
}

// Copies into the working folder by plain file names, so the folder's own
// name never has to pass through text.
void copyMissingSounds(const QString &soundsFolder)
{
    for (const QFileInfo &sound : QDir(soundsFolder).entryInfoList(QDir::Files, QDir::Name)) {
        if (QFileInfo::exists(sound.fileName()))
            continue;
        QFile source(sound.filePath());
        if (!source.copy(sound.fileName()))
            throw GameError(ErrorKind::File,
                            QStringLiteral("Cannot copy %1: %2").arg(sound.filePath(), source.errorString()));
    }
}

} // namespace

QString InstalledSoundsFolder(const QString &programFolder)
{
    const QFileInfo data(QDir(programFolder).filePath(QStringLiteral(ZEPHYRAND_DATA_FROM_PROGRAM)));
    return data.isDir() ? data.canonicalFilePath() : QString();
}

// The desktop's rules for its folders ignore a relative XDG_DATA_HOME.
QByteArray PlayersGameFolder()
{
    QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    if (!dataHome.startsWith('/'))
        dataHome = homeFolder() + "/.local/share";
    return dataHome + '/' + FolderName;
}

void EnterGameFolder(const QByteArray &folder, const QString &soundsFolder)
{
    createFolder(folder);
    if (::chdir(folder.constData()) != 0)
        folderError(QStringLiteral("Cannot enter folder"), folder, errno);
    if (!soundsFolder.isEmpty())
        copyMissingSounds(soundsFolder);
}

void EnterWorkingFolder(const QByteArray &askedFolder)
{
    // Linux's own link to a process's working folder. A port would give its
    // system's (/dev/fd/N of the folder held open, on the BSDs and macOS).
    ReachWorkingFolderThrough(QStringLiteral("/proc/self/cwd"));
    const QString sounds = InstalledSoundsFolder(QCoreApplication::applicationDirPath());
    if (!askedFolder.isEmpty())
        EnterGameFolder(askedFolder, sounds);
    else if (!sounds.isEmpty())
        EnterGameFolder(PlayersGameFolder(), sounds);
}
