#pragma once

#include <QFile>
#include <QString>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// What a test puts where the game wants a regular file: the objects a
// player's folder can hold in its place, each made inside the test's folder.

inline bool MakeNamedPipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A character device of the test's own, as /dev/null (1, 3) or /dev/zero (1, 5) is.
inline bool MakeDevice(const QString &path, unsigned minor = 3)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, minor)) == 0;
}

// The file a bound local socket leaves behind.
inline bool MakeSocketFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    const bool bound = ::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(listening);
    return bound;
}

// The kind of what stands at the path itself, a link not followed (S_IFREG,
// S_IFLNK...); 0 for nothing.
inline mode_t KindOnDisk(const QString &path)
{
    struct stat info{};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & S_IFMT;
}
