#pragma once

#include "base/GameError.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <chrono>
#include <memory>
#include <optional>

class QThread;

// Writes the lines of one file on a thread of its own, so that a slow disk
// never freezes the screens. Each write replaces the whole file at once
// (CodePageTextFile::WriteLines), in the order the lines were handed over:
// lines handed over while a write runs wait for it, and of those only the
// newest are written next, so the file always ends with the newest lines.
// The lines are taken as they are handed over; only one thread hands them.
class SaveWriter : public QObject
{
    Q_OBJECT

public:
    explicit SaveWriter(const QString &path, QObject *parent = nullptr);
    // Writes the lines still waiting, then ends the thread.
    ~SaveWriter() override;

    // Hands the lines over and returns at once; their write starts once the
    // screens have been repainted (see AfterRepaints), or when
    // waitForWrites() is called. Should it fail, the error is kept for
    // takeFailure() and failed() says so: once for a fault, until a write
    // succeeds again or fails another way, so that a player typing on
    // against a full disk hears of it once.
    void writeLater(const QStringList &lines);
    // Writes the lines after the write under way and returns once they are
    // on disk. Throws GameError when their write fails.
    void write(const QStringList &lines);
    // Returns once every line handed over so far is written, or failed.
    void waitForWrites();
    // The error of the newest write handed over by writeLater() that failed
    // and has not been taken yet; each failure is taken once.
    std::optional<GameError> takeFailure();

    // For tests, a slow disk: no write starts until release() or until the
    // patience has run out, while lines keep being handed over.
    void hold(std::chrono::milliseconds patience);
    void release();
    // How many writes were made, failed ones too.
    int writesMade();

signals:
    // A write handed over by writeLater() failed. Sent from the writer's
    // thread, before waitForWrites() returns.
    void failed();

private:
    // Runs on the writer's thread until the writer ends.
    void writeHandedOver();
    // Hands the lines over; gives their number in the order of handing.
    quint64 handOver(const QStringList &lines, bool inBackground);

    const QString m_path;
    std::unique_ptr<QThread> m_thread;

    QMutex m_lock;
    // Woken whenever lines are handed over, written, held or released.
    QWaitCondition m_changed;
    // The newest lines not yet written, with their number, and whether the
    // one who handed them over goes on without waiting for them.
    std::optional<QStringList> m_waiting;
    bool m_waitingInBackground = false;
    quint64 m_handedOver = 0;
    // The number of the newest lines written, and the error of that write.
    quint64 m_written = 0;
    std::optional<GameError> m_writtenError;
    std::optional<GameError> m_unreportedFailure;
    // The message of the fault last told, until a write succeeds.
    std::optional<QString> m_toldFault;
    int m_writesMade = 0;
    bool m_held = false;
    QDeadlineTimer m_holdEnd;
    bool m_ending = false;
};
