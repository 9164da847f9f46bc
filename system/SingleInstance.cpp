#include "system/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long a launch keeps asking the copy that holds the folder: that copy
// locks the folder a moment before it listens.
constexpr int PatienceMs = 500;
constexpr int RetryMs = 20;
// Where a Wayland desktop hands a launched program its leave to come forward,
// and where the toolkit takes it from when a window asks to be activated.
constexpr char ActivationTokenVariable[] = "XDG_ACTIVATION_TOKEN";
// The longest token taken; desktops give a few dozen characters.
constexpr int ActivationTokenMax = 512;

// Launches in the same folder must meet at the same socket, and its path must
// fit the system's short limit however long the folder's path is.
QString folderKey(const QString &gameFolder)
{
    QString canonical = QFileInfo(gameFolder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QFileInfo(gameFolder).absoluteFilePath();
    return QString::fromLatin1(
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

// The user's own runtime folder where the desktop gives one, so no other user
// can take the name.
QString socketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QDir::tempPath();
}

// The socket's address; false when the path is too long for one.
bool socketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance()
{
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(QFile::encodeName(m_serverName).constData());
    }
    if (m_folderHandle >= 0)
        ::close(m_folderHandle);
}

bool SingleInstance::claim(const QString &gameFolder)
{
    m_serverName = serverNameFor(gameFolder);
    switch (lockFolder(gameFolder)) {
    case Claim::Held:
        break;
    case Claim::HeldElsewhere:
        // A running game holds the folder. It comes forward if it can be
        // reached; this launch ends either way.
        askRunningCopyPatiently();
        return false;
    case Claim::Unguarded:
        // A folder that cannot be locked: a copy that answers still keeps
        // this launch out.
        if (askRunningCopyToComeForward())
            return false;
        break;
    }
    listen();
    return true;
}

QString SingleInstance::serverNameFor(const QString &gameFolder)
{
    return QDir(socketFolder())
        .filePath(QStringLiteral("zephyrand-%1-%2").arg(::getuid()).arg(folderKey(gameFolder)));
}

// The lock is on the folder itself, not on a file in it: a start-up that
// fails leaves the folder exactly as it was, and the system frees the lock of
// a game that was killed at once.
SingleInstance::Claim SingleInstance::lockFolder(const QString &gameFolder)
{
    m_folderHandle = ::open(QFile::encodeName(gameFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderHandle < 0)
        return Claim::Unguarded;
    if (::flock(m_folderHandle, LOCK_EX | LOCK_NB) == 0)
        return Claim::Held;
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(m_folderHandle);
    m_folderHandle = -1;
    return heldElsewhere ? Claim::HeldElsewhere : Claim::Unguarded;
}

// Connecting is the whole request. The running copy hangs up once it has
// taken it, which this launch waits for (a while at most) before it ends.
bool SingleInstance::askRunningCopyToComeForward() const
{
    sockaddr_un address;
    if (!socketAddress(m_serverName, address))
        return false;
    const int launch = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (launch < 0)
        return false;
    const bool reached = ::connect(launch, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (reached) {
        // The desktop's leave for this launch to come forward goes to the
        // game that comes forward instead.
        const QByteArray token = qgetenv(ActivationTokenVariable);
        if (!token.isEmpty())
            ::send(launch, token.constData(), size_t(token.size()), MSG_NOSIGNAL);
        ::shutdown(launch, SHUT_WR);
        pollfd hangUp = {launch, POLLIN, 0};
        ::poll(&hangUp, 1, PatienceMs);
    }
    ::close(launch);
    return reached;
}

bool SingleInstance::askRunningCopyPatiently() const
{
    const QDeadlineTimer patience(PatienceMs);
    while (!askRunningCopyToComeForward()) {
        if (patience.hasExpired())
            return false;
        QThread::msleep(RetryMs);
    }
    return true;
}

// Any socket of that name left now is a leftover of a killed copy. Only this
// user may connect (and, where the desktop gives one, the runtime folder is
// the user's own too).
void SingleInstance::listen()
{
    sockaddr_un address;
    if (!socketAddress(m_serverName, address))
        return;
    const QByteArray path = QFile::encodeName(m_serverName);
    ::unlink(path.constData());
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listener < 0)
        return;
    const bool bound = ::bind(m_listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (!bound || ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(m_listener, SOMAXCONN) != 0) {
        if (bound)
            ::unlink(path.constData());
        ::close(m_listener);
        m_listener = -1;
        return;
    }
    m_launches = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_launches, &QSocketNotifier::activated, this, &SingleInstance::answerLaunches);
}

// Every launch that reaches this copy asks for it.
void SingleInstance::answerLaunches()
{
    int launch;
    while ((launch = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        takeActivationToken(launch);
        ::close(launch);
        emit activationRequested();
    }
}

// A launch sends the activation token its desktop gave it, if any, and
// nothing more. It becomes this copy's own, so that the desktop lets the game
// come forward as if it had been launched anew (Wayland has no other way).
void SingleInstance::takeActivationToken(int launch)
{
    QByteArray token;
    char received[ActivationTokenMax];
    const QDeadlineTimer patience(PatienceMs);
    for (;;) {
        pollfd sent = {launch, POLLIN, 0};
        if (::poll(&sent, 1, int(patience.remainingTime())) <= 0)
            return;
        const ssize_t count = ::recv(launch, received, sizeof received, 0);
        if (count < 0)
            return;
        if (count == 0)
            break;
        token.append(received, count);
        if (token.size() > ActivationTokenMax)
            return;
    }
    if (!token.isEmpty())
        qputenv(ActivationTokenVariable, token);
}
