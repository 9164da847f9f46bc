#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// How long a launch keeps asking the copy that holds the folder: that copy
// locks the folder a moment before it listens.
constexpr int PatienceMs = 500;
constexpr int RetryMs = 20;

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

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answerLaunch);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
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

bool SingleInstance::askRunningCopyToComeForward() const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(PatienceMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(PatienceMs);
    return true;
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

// Any socket of that name left now is a leftover of a killed copy.
void SingleInstance::listen()
{
    QLocalServer::removeServer(m_serverName);
    m_server.listen(m_serverName);
}

// Every launch that reaches this copy asks for it.
void SingleInstance::answerLaunch()
{
    while (QLocalSocket *launch = m_server.nextPendingConnection()) {
        launch->disconnectFromServer();
        launch->deleteLater();
        emit activationRequested();
    }
}
