/*
 * Plays the part of a sound server, keeping a log of lines in m_heard under m_lock. open() numbers
 * the connections 1, 2, 3 and so on, and outputs and channels send their lines back through
 * write() with that number.
 */
#include "RecordingSoundModule.h"

#include "RecordingSoundOutput.h"

#include "sound/SoundThread.h"

RecordingSoundModule::RecordingSoundModule()
{
    SoundThread::instance().useModule(this);
}

RecordingSoundModule::~RecordingSoundModule()
{
    // Thaw first: a thread waiting in open() or write() would otherwise stay blocked on a
    // condition that belongs to this object.
    thawServer();
    SoundThread::instance().useModule(nullptr);
}

std::unique_ptr<SoundOutput> RecordingSoundModule::open()
{
    QMutexLocker lock(&m_lock);
    while (m_frozen)
        m_thawed.wait(&m_lock);
    if (!m_serverUp) {
        m_heard.append(QStringLiteral("no server"));
        return nullptr;
    }
    m_heard.append(QStringLiteral("connect"));
    return std::make_unique<RecordingSoundOutput>(*this, ++m_connections);
}

QStringList RecordingSoundModule::heard()
{
    // Waits before taking the lock, because the work waited for may itself need m_lock in write()
    // or open().
    SoundThread::instance().waitForWork();
    QMutexLocker lock(&m_lock);
    return m_heard;
}

QStringList RecordingSoundModule::heard(const QString &what)
{
    QStringList lines = heard();
    lines.removeIf([&what](const QString &line) { return line.section(u' ', 0, 0) != what; });
    return lines;
}

void RecordingSoundModule::stopServer()
{
    QMutexLocker lock(&m_lock);
    m_serverUp = false;
    // After two connections this becomes 2, so both are lost, while the next open() hands out 3
    // and is heard.
    m_lostUpTo = m_connections;
}

void RecordingSoundModule::startServer()
{
    QMutexLocker lock(&m_lock);
    m_serverUp = true;
}

void RecordingSoundModule::restartServer()
{
    stopServer();
    startServer();
}

void RecordingSoundModule::freezeServer()
{
    QMutexLocker lock(&m_lock);
    m_frozen = true;
}

void RecordingSoundModule::thawServer()
{
    QMutexLocker lock(&m_lock);
    m_frozen = false;
    m_thawed.wakeAll();
}

void RecordingSoundModule::write(int connection, const QString &line)
{
    QMutexLocker lock(&m_lock);
    while (m_frozen)
        m_thawed.wait(&m_lock);
    // Checked after the wait: a line held up by a freeze is dropped if its connection was lost
    // meanwhile.
    if (connection > m_lostUpTo)
        m_heard.append(line);
}

bool RecordingSoundModule::isLost(int connection) const
{
    QMutexLocker lock(&m_lock);
    return connection <= m_lostUpTo;
}
