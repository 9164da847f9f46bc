#include "system/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long a launch keeps trying to reach the copy that holds the folder: that
// copy locks the folder a moment before it listens, and a copy whose queue of
// launches is full takes them again once it catches up.
constexpr int PatienceMs = 500;
constexpr int RetryMs = 20;
// Launches taken at a time: a flood of them leaves the player's own clicks and
// keys their turn in between.
constexpr int LaunchesAtATime = 64;
// A read lock on this byte of the folder marks the holder as a running game,
// so a launch that cannot reach it can tell the player whether a game or some
// other program holds the folder. The lock belongs to the open folder, not to
// the process, so no other look at the folder by the game lets go of it.
constexpr off_t RunningGameMark = 0x5a455048;
// Where a Wayland desktop hands a launched program its leave to come forward,
// and where Qt takes it from when a window asks to be activated.
constexpr char ActivationTokenVariable[] = "XDG_ACTIVATION_TOKEN";
// The longest token taken; desktops give a few dozen characters.
constexpr int ActivationTokenMax = 512;
// How long the game waits for the tokens of the launches it takes at a time:
// a launch that sends none never holds the game.
constexpr int TokenPatienceMs = 50;

// Launches in the same folder must meet at the same socket whatever path
// names the folder, and its path must fit the system's short limit. The
// folder itself, by its device and node, is the meeting point.
QString folderKey(const QByteArray &gameFolder)
{
    struct stat folder;
    QByteArray identity;
    if (::stat(gameFolder.constData(), &folder) == 0)
        identity = QByteArray::number(quint64(folder.st_dev)) + ':' + QByteArray::number(quint64(folder.st_ino));
    else
        identity = QFile::encodeName(QFileInfo(QFile::decodeName(gameFolder)).absoluteFilePath());
    return QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(32));
}

// The folder as the player knows it, for messages.
QString folderName(const QByteArray &gameFolder)
{
    char *resolved = ::realpath(gameFolder.constData(), nullptr);
    const QByteArray name = resolved ? QByteArray(resolved) : gameFolder;
    std::free(resolved);
    return QFile::decodeName(name);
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

struct flock runningGameMark(short type)
{
    struct flock mark = {};
    mark.l_type = type;
    mark.l_whence = SEEK_SET;
    mark.l_start = RunningGameMark;
    mark.l_len = 1;
    return mark;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
    m_nextAsk.setSingleShot(true);
    m_nextAsk.setTimerType(Qt::PreciseTimer);
    connect(&m_nextAsk, &QTimer::timeout, this, &SingleInstance::askToComeForward);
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

SingleInstance::Launch SingleInstance::claim(const QByteArray &gameFolder)
{
    m_serverName = serverNameFor(gameFolder);
    switch (lockFolder(gameFolder)) {
    case Claim::Held:
        break;
    case Claim::HeldElsewhere:
        // Another game or program holds the folder: a game that can be
        // reached comes forward, anything else is told to the player.
        if (askRunningCopyToComeForward(QDeadlineTimer(PatienceMs)))
            return Launch::StepAside;
        m_refusal = runningGameHolds(gameFolder)
                        ? QStringLiteral("Zephyrand is already running in %1").arg(folderName(gameFolder))
                        : QStringLiteral("%1 is locked by another program").arg(folderName(gameFolder));
        return Launch::Refused;
    case Claim::Unguarded:
        // A folder that cannot be locked: a copy that answers at once still
        // keeps this launch out.
        if (askRunningCopyToComeForward(QDeadlineTimer(0)))
            return Launch::StepAside;
        break;
    }
    listen();
    return Launch::Play;
}

QString SingleInstance::serverNameFor(const QByteArray &gameFolder)
{
    return QDir(socketFolder())
        .filePath(QStringLiteral("zephyrand-%1-%2").arg(::getuid()).arg(folderKey(gameFolder)));
}

// The lock is on the folder itself, not on a file in it: a start-up that
// fails leaves the folder exactly as it was, and the system frees the lock of
// a game that was killed at once.
SingleInstance::Claim SingleInstance::lockFolder(const QByteArray &gameFolder)
{
    m_folderHandle = ::open(gameFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderHandle < 0)
        return Claim::Unguarded;
    // flock() and Linux's open file description locks (F_OFD_*) both belong
    // to the open folder, not to the process. A port would use flock() with
    // fcntl()'s F_SETLK where it has no F_OFD_SETLK, or LockFileEx on Windows.
    if (::flock(m_folderHandle, LOCK_EX | LOCK_NB) == 0) {
        struct flock mark = runningGameMark(F_RDLCK);
        ::fcntl(m_folderHandle, F_OFD_SETLK, &mark);
        return Claim::Held;
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(m_folderHandle);
    m_folderHandle = -1;
    return heldElsewhere ? Claim::HeldElsewhere : Claim::Unguarded;
}

// Connecting is the whole request. A launch never waits on a connection: a
// copy that has not begun to listen yet, or whose queue is full, is tried
// again until patience runs out. The running copy hangs up once it has taken
// the request, which this launch waits for (within its patience) before it
// ends.
bool SingleInstance::askRunningCopyToComeForward(QDeadlineTimer patience) const
{
    sockaddr_un address;
    if (!socketAddress(m_serverName, address))
        return false;
    for (;;) {
        const int launch = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (launch < 0)
            return false;
        if (::connect(launch, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            // The desktop's leave for this launch to come forward goes to the
            // game that comes forward instead.
            const QByteArray token = qgetenv(ActivationTokenVariable);
            if (!token.isEmpty())
                ::send(launch, token.constData(), size_t(token.size()), MSG_NOSIGNAL);
            ::shutdown(launch, SHUT_WR);
            pollfd hangUp = {launch, POLLIN, 0};
            ::poll(&hangUp, 1, int(std::max<qint64>(patience.remainingTime(), 0)));
            ::close(launch);
            return true;
        }
        ::close(launch);
        if (patience.hasExpired())
            return false;
        QThread::msleep(ulong(std::min<qint64>(RetryMs, patience.remainingTime())));
    }
}

bool SingleInstance::runningGameHolds(const QByteArray &gameFolder) const
{
    const int folder = ::open(gameFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    struct flock mark = runningGameMark(F_WRLCK);
    const bool marked = ::fcntl(folder, F_OFD_GETLK, &mark) == 0 && mark.l_type != F_UNLCK;
    ::close(folder);
    return marked;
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

// Every launch that reaches this copy asks for it; the notifier calls again
// while more wait.
void SingleInstance::answerLaunches()
{
    int taken = 0;
    int launch;
    const QDeadlineTimer patience(TokenPatienceMs);
    // accept4() is Linux's and the BSDs'; a port without it would accept() and
    // set FD_CLOEXEC with fcntl().
    while (taken < LaunchesAtATime && (launch = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        takeActivationToken(launch, patience);
        ::close(launch);
        ++taken;
    }
    if (taken > 0)
        passOnRequest();
}

// Coming forward makes the desktop restack and refocus the game's windows; a
// flood of launches must not make it do so without pause. A request within a
// second of the last is passed on when the second is up, together with any
// others that came meanwhile.
void SingleInstance::passOnRequest()
{
    if (m_nextAsk.isActive())
        return;
    const qint64 wait = m_sinceAsked.isValid() ? ComingForwardIntervalMs - m_sinceAsked.elapsed() : 0;
    if (wait > 0)
        m_nextAsk.start(int(wait));
    else
        askToComeForward();
}

void SingleInstance::askToComeForward()
{
    m_sinceAsked.start();
    emit activationRequested();
}

// A launch sends the activation token its desktop gave it, if any, and
// nothing more; what has not come within the batch's patience is not waited
// for. The token becomes this copy's own, so that the desktop lets the game
// come forward as if it had been launched anew (Wayland has no other way).
void SingleInstance::takeActivationToken(int launch, QDeadlineTimer patience)
{
    QByteArray token;
    char received[ActivationTokenMax];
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
