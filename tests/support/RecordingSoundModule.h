#pragma once

#include "sound/SoundModule.h"

#include <QMutex>
#include <QWaitCondition>
#include <QStringList>

// Stands in for the sound module while it lives: the thread of sounds
// connects to a sound server of its own, and every sound that reaches it is
// written down, a line each, sounds by their file's name and channels by the
// number their connection gave them:
//   "connect", "no server", "load type.wav", "play 1 type.wav", "stop 1", "close 1";
// a file that is no sound loads as "load type.wav: no sound". Nothing sent
// through a lost connection arrives. The server can be stopped, started,
// restarted, and frozen: then what reaches it waits until it thaws.
class RecordingSoundModule : public SoundModule
{
public:
    RecordingSoundModule();
    ~RecordingSoundModule() override;

    std::unique_ptr<SoundOutput> open() override;

    // What reached the server, once the thread of sounds has done all it was asked to.
    QStringList heard();
    // The same, only the lines that start with that word ("play", "load").
    QStringList heard(const QString &what);

    // The server goes away, and the connections to it are lost...
    void stopServer();
    // ...and comes back, to be connected to afresh.
    void startServer();
    void restartServer();
    void freezeServer();
    void thawServer();

    // For its outputs and channels, on the thread of sounds.
    void write(int connection, const QString &line);
    bool isLost(int connection) const;

private:
    mutable QMutex m_lock;
    QStringList m_heard;
    QWaitCondition m_thawed;
    bool m_serverUp = true;
    bool m_frozen = false;
    int m_connections = 0;
    // Connections up to this one are lost.
    int m_lostUpTo = 0;
};
