#include "system/DisplayServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char PlatformVariable[] = "QT_QPA_PLATFORM";

// A display on another machine gets this long to accept a connection.
constexpr int RemoteAnswerMilliseconds = 3000;
// X servers listen on this machine's sockets and on this port plus the
// display's number.
constexpr char LocalXSocketFolder[] = "/tmp/.X11-unix/X";
constexpr int XServerFirstPort = 6000;

enum class Reach { Answers, Silent, NotSet, ToolkitsBusiness };

// Whether something accepts a connection there. A local listener whose
// queue of connections is full still listens.
bool answers(const sockaddr *address, socklen_t length)
{
    const int socket = ::socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    bool connected = ::connect(socket, address, length) == 0;
    if (!connected && errno == EAGAIN && address->sa_family == AF_UNIX)
        connected = true;
    if (!connected && errno == EINPROGRESS) {
        pollfd writable{socket, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        connected = ::poll(&writable, 1, RemoteAnswerMilliseconds) == 1
                    && ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    ::close(socket);
    return connected;
}

// A socket of this machine by its path, or by its name among the abstract
// ones (which Linux keeps apart from the files).
bool localSocketAnswers(const QByteArray &path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.isEmpty() || offset + std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), std::size_t(path.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + std::size_t(path.size()));
    return answers(reinterpret_cast<const sockaddr *>(&address), length);
}

bool networkSocketAnswers(const QByteArray &host, int port)
{
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    wanted.ai_flags = AI_NUMERICSERV;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &wanted, &found) != 0)
        return false;
    bool answered = false;
    for (const addrinfo *address = found; address && !answered; address = address->ai_next)
        answered = answers(address->ai_addr, address->ai_addrlen);
    ::freeaddrinfo(found);
    return answered;
}

// DISPLAY is [protocol/][host]:number[.screen]: no host (or "unix") is this
// machine's socket for that number, another host its port for it.
Reach xServerReach(const QString &display)
{
    if (display.isEmpty())
        return Reach::NotSet;
    const qsizetype colon = display.lastIndexOf(u':');
    if (colon < 0)
        return Reach::ToolkitsBusiness;
    QString host = display.left(colon);
    bool isNumber = false;
    const uint number = display.mid(colon + 1).section(u'.', 0, 0).toUInt(&isNumber);
    if (!isNumber || host.startsWith(u'/'))
        return Reach::ToolkitsBusiness;
    const qsizetype slash = host.indexOf(u'/');
    const QString protocol = slash < 0 ? QString() : host.left(slash);
    host = host.mid(slash + 1);
    if (host.isEmpty() || host == u"unix" || protocol == u"unix") {
        const QByteArray path = LocalXSocketFolder + QByteArray::number(number);
        return localSocketAnswers(path, true) || localSocketAnswers(path, false) ? Reach::Answers : Reach::Silent;
    }
    return networkSocketAnswers(host.toLocal8Bit(), XServerFirstPort + int(number)) ? Reach::Answers
                                                                                   : Reach::Silent;
}

// WAYLAND_DISPLAY names a socket in the runtime folder, or gives its whole
// path; a Wayland session that sets no name has the compositor's first one.
// A socket handed over open (WAYLAND_SOCKET) is beyond checking.
Reach compositorReach(const QProcessEnvironment &environment, QString *socketPath)
{
    if (environment.contains(QStringLiteral("WAYLAND_SOCKET")))
        return Reach::ToolkitsBusiness;
    QString name = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (name.isEmpty() && environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland"))
        name = QStringLiteral("wayland-0");
    if (name.isEmpty())
        return Reach::NotSet;
    const QString runtimeFolder = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!name.startsWith(u'/') && runtimeFolder.isEmpty())
        return Reach::Silent;
    *socketPath = name.startsWith(u'/') ? name : runtimeFolder + u'/' + name;
    return localSocketAnswers(QFile::encodeName(*socketPath), false) ? Reach::Answers : Reach::Silent;
}

// The platforms the player asked for, from QT_QPA_PLATFORM ("xcb;wayland",
// "wayland-egl", "offscreen:size=..."): whether any needs X or Wayland, and
// whether any needs neither.
struct AskedPlatforms
{
    bool x = true;
    bool wayland = true;
    bool other = false;
};

AskedPlatforms askedPlatforms(const QString &choice)
{
    if (choice.isEmpty())
        return {};
    AskedPlatforms asked{false, false, false};
    for (const QString &entry : choice.split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0);
        if (name == u"xcb")
            asked.x = true;
        else if (name.startsWith(u"wayland"))
            asked.wayland = true;
        else
            asked.other = true;
    }
    return asked;
}

bool isWaylandSession(const QProcessEnvironment &environment)
{
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
           || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
}

// Qt has read the variable by the time it runs its start-up
// routines, so the choice ends with this process.
void forgetChosenPlatform()
{
    qunsetenv(PlatformVariable);
}

} // namespace

QByteArray PlatformForSession(const QProcessEnvironment &environment)
{
    if (!environment.value(QString::fromLatin1(PlatformVariable)).isEmpty())
        return {};
    if (!isWaylandSession(environment) || environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

void ChooseDisplayServer()
{
    const QByteArray platform = PlatformForSession(QProcessEnvironment::systemEnvironment());
    if (platform.isEmpty())
        return;
    qputenv(PlatformVariable, platform);
    qAddPreRoutine(forgetChosenPlatform);
}

QString MissingDisplay(const QProcessEnvironment &environment)
{
    const AskedPlatforms asked = askedPlatforms(environment.value(QString::fromLatin1(PlatformVariable)));
    if (asked.other)
        return {};
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    const QString compositor = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    const Reach x = asked.x ? xServerReach(display) : Reach::NotSet;
    QString socketPath;
    const Reach wayland = asked.wayland ? compositorReach(environment, &socketPath) : Reach::NotSet;
    const auto reached = [](Reach reach) { return reach == Reach::Answers || reach == Reach::ToolkitsBusiness; };
    if (reached(x) || reached(wayland))
        return {};

    QStringList why;
    if (asked.x && asked.wayland && x == Reach::NotSet && wayland == Reach::NotSet)
        why.append(QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set"));
    else {
        if (asked.x)
            why.append(x == Reach::NotSet ? QStringLiteral("DISPLAY is not set")
                                          : QStringLiteral("DISPLAY=%1 does not answer").arg(display));
        if (asked.wayland && wayland == Reach::NotSet)
            why.append(QStringLiteral("WAYLAND_DISPLAY is not set"));
        else if (asked.wayland && socketPath.isEmpty())
            why.append(
                QStringLiteral("WAYLAND_DISPLAY=%1 does not answer (XDG_RUNTIME_DIR is not set)").arg(compositor));
        else if (asked.wayland && compositor.startsWith(u'/'))
            why.append(QStringLiteral("WAYLAND_DISPLAY=%1 does not answer").arg(compositor));
        else if (asked.wayland)
            why.append(QStringLiteral("WAYLAND_DISPLAY=%1 does not answer (%2)")
                           .arg(compositor.isEmpty() ? QStringLiteral("wayland-0") : compositor, socketPath));
    }
    return QStringLiteral("Zephyrand needs a graphical desktop: no display could be opened (%1)")
        .arg(why.join(QStringLiteral("; ")));
}
