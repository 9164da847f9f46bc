#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace {

// How long a launch waits for the copy that holds the folder to answer. A
// copy holds the lock only a moment before it listens, so a holder that stays
// silent this long is gone (its process number now names another running
// game) or cannot be reached.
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

SingleInstance::SingleInstance(const QString &gameFolder, QObject *parent)
    : QObject(parent)
    , m_serverName(serverNameFor(gameFolder))
    , m_lock(QDir(gameFolder).filePath(QLatin1String(LockFileName)))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answerLaunch);

    m_secondCopy = !claimFolder();
    if (!m_secondCopy)
        listen();
}

SingleInstance::~SingleInstance()
{
    m_server.close();
    m_lock.unlock();
}

QString SingleInstance::serverNameFor(const QString &gameFolder)
{
    return QDir(socketFolder())
        .filePath(QStringLiteral("zephyrand-%1-%2").arg(::getuid()).arg(folderKey(gameFolder)));
}

// True when this launch may run the game in the folder.
bool SingleInstance::claimFolder()
{
    // A lock is never stale by its age alone: the game runs for hours. It is
    // stale when the process it names has ended, which the lock checks itself.
    m_lock.setStaleLockTime(0);

    const QDeadlineTimer patience(PatienceMs);
    for (;;) {
        if (m_lock.tryLock(0))
            return true;
        if (askRunningCopyToComeForward())
            return false;
        // A folder that refuses new files cannot hold the lock: with nobody
        // answering, the game runs there unguarded.
        if (m_lock.error() != QLockFile::LockFailedError)
            return true;
        if (patience.hasExpired())
            break;
        QThread::msleep(RetryMs);
    }

    // The lock names a running process that does not answer. Its file lock
    // tells whether that process still holds the folder; if not, the lock is
    // left over and the folder is free.
    if (m_lock.removeStaleLockFile() && m_lock.tryLock(0))
        return true;
    return false;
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

// Holding the lock, any socket of that name is a leftover of a killed copy.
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
