#include "progress/SaveWriter.h"

#include "base/AfterRepaints.h"
#include "base/CodePageTextFile.h"

#include <QMutexLocker>
#include <QThread>

#include <utility>

SaveWriter::SaveWriter(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_thread(QThread::create([this] { writeHandedOver(); }))
{
    m_thread->start();
}

SaveWriter::~SaveWriter()
{
    {
        QMutexLocker locker(&m_lock);
        m_ending = true;
        m_changed.wakeAll();
    }
    m_thread->wait();
}

void SaveWriter::writeLater(const QStringList &lines)
{
    handOver(lines, true);
}

void SaveWriter::write(const QStringList &lines)
{
    const quint64 number = handOver(lines, false);
    QMutexLocker locker(&m_lock);
    while (m_written < number)
        m_changed.wait(&m_lock);
    // Lines are handed over from one thread alone, which waits here: no
    // newer lines can have been written over these.
    if (m_writtenError)
        throw *m_writtenError;
}

void SaveWriter::waitForWrites()
{
    QMutexLocker locker(&m_lock);
    m_changed.wakeAll();
    const quint64 newest = m_handedOver;
    while (m_written < newest)
        m_changed.wait(&m_lock);
}

std::optional<GameError> SaveWriter::takeFailure()
{
    QMutexLocker locker(&m_lock);
    return std::exchange(m_unreportedFailure, std::nullopt);
}

void SaveWriter::hold(std::chrono::milliseconds patience)
{
    QMutexLocker locker(&m_lock);
    m_held = true;
    m_holdEnd = QDeadlineTimer(patience);
}

void SaveWriter::release()
{
    QMutexLocker locker(&m_lock);
    m_held = false;
    m_changed.wakeAll();
}

int SaveWriter::writesMade()
{
    QMutexLocker locker(&m_lock);
    return m_writesMade;
}

quint64 SaveWriter::handOver(const QStringList &lines, bool inBackground)
{
    QMutexLocker locker(&m_lock);
    // Lines not yet written are older than these: the file need not pass
    // through them.
    m_waiting = lines;
    m_waitingInBackground = inBackground;
    // A save in the background starts once the screen shows the keystroke
    // that asked for it; one that is waited for, at once.
    if (inBackground) {
        AfterRepaints(this, [this] {
            QMutexLocker locker(&m_lock);
            m_changed.wakeAll();
        });
    } else {
        m_changed.wakeAll();
    }
    return ++m_handedOver;
}

void SaveWriter::writeHandedOver()
{
    QMutexLocker locker(&m_lock);
    for (;;) {
        while (!m_waiting && !m_ending)
            m_changed.wait(&m_lock);
        if (!m_waiting)
            return;
        while (m_held && !m_holdEnd.hasExpired())
            m_changed.wait(&m_lock, m_holdEnd);

        const QStringList lines = *std::exchange(m_waiting, std::nullopt);
        const quint64 number = m_handedOver;
        const bool inBackground = m_waitingInBackground;
        locker.unlock();
        std::optional<GameError> error;
        try {
            CodePageTextFile::WriteLines(m_path, lines);
        } catch (const GameError &writeError) {
            error = writeError;
        }
        locker.relock();

        ++m_writesMade;
        if (!error)
            m_toldFault.reset();
        const bool toldAlready = error && m_toldFault == error->message();
        if (error && inBackground && !toldAlready) {
            m_toldFault = error->message();
            m_unreportedFailure = error;
            // Said before the write counts as done, so that whoever waits
            // for the writes finds the news already on its way.
            locker.unlock();
            emit failed();
            locker.relock();
        }
        m_written = number;
        m_writtenError = std::move(error);
        m_changed.wakeAll();
    }
}
