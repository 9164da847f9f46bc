#include "base/CodePageTextFile.h"

#include "base/GameError.h"
#include "base/ReachablePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Code page 1252 differs from Latin-1 only in 0x80..0x9F; the five unused
// bytes there read as the control characters of the same number.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char Unmappable = '?';
constexpr char EndOfFile = 26;

char16_t decodeByte(uchar byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControlRange[byte - 0x80];
    return byte;
}

char encodeChar(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == c)
            return char(0x80 + i);
    }
    return Unmappable;
}

// A save file is fifteen short lines; anything far longer is no save file.
constexpr qint64 LargestFile = 1024 * 1024;

const QString CannotRead = QStringLiteral("Cannot read");
const QString CannotWrite = QStringLiteral("Cannot write");

[[noreturn]] void fileError(const QString &what, const QString &path, const QString &reason)
{
    throw GameError(ErrorKind::File, QStringLiteral("%1 %2: %3").arg(what, path, reason), FileWhereabouts(path));
}

[[noreturn]] void notARegularFile(const QString &what, const QString &path, const struct stat &info)
{
    fileError(what, path, S_ISDIR(info.st_mode) ? QStringLiteral("it is a folder")
                                                : QStringLiteral("it is not a regular file"));
}

bool isRegularFile(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// See OpenRegularFile. The open does not wait, in case a pipe took the
// file's place since the look.
void openRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode, const QString &what)
{
    const QByteArray name = QFile::encodeName(path);
    const bool appending = mode & QIODevice::Append;
    struct stat info;
    const bool found = ::stat(name.constData(), &info) == 0;
    if (!found && !(appending && errno == ENOENT))
        fileError(what, path, qt_error_string(errno));
    if (found && !S_ISREG(info.st_mode))
        notARegularFile(what, path, info);
    int access = mode & QIODevice::WriteOnly ? O_RDWR : O_RDONLY;
    if (appending)
        access |= O_APPEND | O_CREAT;
    const int fd = ::open(name.constData(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        fileError(what, path, qt_error_string(errno));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        notARegularFile(what, path, info);
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fileError(what, path, file.errorString());
    }
}

// A safe write replaces whatever stands at the path with a regular file, or
// the target of a link with one: only a regular file may be replaced so. A
// folder is refused by the safe write itself.
void refuseAnythingButARegularFile(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        notARegularFile(CannotWrite, path, info);
}

// Writes over the file itself, for a folder that refuses the temporary file
// a safe save needs. Nothing is cut off before the new bytes are in, and
// room for them is set aside first, so a full disk fails before the file is
// touched.
void overwriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file;
    openRegularFile(file, path, QIODevice::ReadWrite | QIODevice::Unbuffered, CannotWrite);
    const qint64 previousSize = file.size();
    if (bytes.size() > previousSize) {
        const int reserved = ::posix_fallocate(file.handle(), 0, bytes.size());
        if (reserved != 0 && reserved != EOPNOTSUPP) {
            // A reservation that failed half-way may have grown the file.
            file.resize(previousSize);
            fileError(CannotWrite, path, qt_error_string(reserved));
        }
    }
    if (file.write(bytes) != bytes.size())
        fileError(CannotWrite, path, QStringLiteral("not everything could be written"));
    if (!file.resize(bytes.size()))
        fileError(CannotWrite, path, file.errorString());
    if (::fsync(file.handle()) != 0)
        fileError(CannotWrite, path, qt_error_string(errno));
}

// A rename lasts through a power cut only once the folder holding it is
// written out; the file's own bytes were flushed before the rename.
void syncFolderOf(const QString &path)
{
    const QFileInfo saved(QFileInfo(path).canonicalFilePath());
    const int fd = ::open(QFile::encodeName(saved.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be written but not read cannot be synced; the save itself is made.
    if (fd < 0)
        return;
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // EINVAL: the file system keeps no folders to sync.
    if (synced != 0 && error != EINVAL)
        fileError(CannotWrite, path, qt_error_string(error));
}

// The safe write's temporary files are named after the file with a dot and
// six letters.
bool isTemporaryName(const QString &name, const QString &savedName)
{
    const qsizetype suffix = savedName.size() + 1;
    if (name.size() != suffix + 6 || !name.startsWith(savedName) || name.at(savedName.size()) != u'.')
        return false;
    return std::all_of(name.cbegin() + suffix, name.cend(), [](QChar letter) {
        return (letter >= u'a' && letter <= u'z') || (letter >= u'A' && letter <= u'Z');
    });
}

} // namespace

namespace CodePageTextFile {

bool Exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QByteArray Encode(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        for (char32_t c : line.toUcs4())
            bytes.append(encodeChar(c));
        bytes.append("\r\n");
    }
    return bytes;
}

QStringList Decode(const QByteArray &bytes)
{
    QStringList lines;
    QString line;
    bool lineOpen = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == EndOfFile)
            break;
        if (byte == '\n') {
            lines.append(line);
            line.clear();
            lineOpen = false;
        } else {
            lineOpen = true;
            if (byte != '\r')
                line.append(QChar(decodeByte(uchar(byte))));
        }
    }
    if (lineOpen)
        lines.append(line);
    return lines;
}

void WriteLines(const QString &path, const QStringList &lines, InPlace inPlace)
{
    const QByteArray bytes = Encode(lines);
    refuseAnythingButARegularFile(path);
    QSaveFile file(ReachablePath(path));
    // Unbuffered, so a short write (a full disk) shows here and the old file stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Only a temporary file that cannot be made beside the save leads
        // here; a folder refusing new files may still let the file be written.
        if (file.error() == QFileDevice::OpenError && inPlace == InPlace::Allowed && isRegularFile(path)) {
            overwriteInPlace(path, bytes);
            return;
        }
        fileError(CannotWrite, path, file.errorString());
    }
    if (file.write(bytes) != bytes.size())
        fileError(CannotWrite, path, QStringLiteral("not everything could be written"));
    if (!file.commit())
        fileError(CannotWrite, path, file.errorString());
    syncFolderOf(path);
}

void OpenRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
    openRegularFile(file, path, mode, mode & (QIODevice::WriteOnly | QIODevice::Append) ? CannotWrite : CannotRead);
}

QStringList ReadLines(const QString &path)
{
    QFile file;
    openRegularFile(file, path, QIODevice::ReadOnly, CannotRead);
    const QByteArray bytes = file.read(LargestFile + 1);
    if (file.error() != QFileDevice::NoError)
        fileError(CannotRead, path, file.errorString());
    if (bytes.size() > LargestFile)
        fileError(CannotRead, path, QStringLiteral("it is larger than 1 MiB"));
    return Decode(bytes);
}

int RemoveLeftovers(const QString &path)
{
    const QFileInfo file(ReachablePath(path));
    int removed = 0;
    const QFileInfoList entries =
        file.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (isTemporaryName(entry.fileName(), file.fileName()) && !entry.isSymLink() && entry.isFile()
            && QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace CodePageTextFile
