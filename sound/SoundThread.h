#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThread>

#include <memory>
#include <unordered_map>
#include <vector>

class SoundChannel;
class SoundModule;
class SoundOutput;

// The thread the game's sounds are played from. The sound module is loaded
// there when the first sound is wanted, so neither the start of the game nor
// a keystroke waits for the sound server: a keystroke's sound costs the
// screens' thread a line in this thread's list of work, and the thread is
// woken once for all the lines written in one go. Channels are known by
// number; each is made on its first use and lives until it is closed or the
// application ends. Without the module or a sound server the game is silent.
class SoundThread : public QObject
{
    Q_OBJECT

public:
    // The thread, started on the first call; it ends with the application.
    static SoundThread &instance();
    // The thread if it has been started, else nullptr.
    static SoundThread *running();

    int openChannel();
    void closeChannel(int channel);
    // Reads the file (an absolute path) and keeps its sound ready, once.
    void load(const QString &path);
    void play(int channel, const QString &path);
    void stop(int channel);

    // Returns once the thread has done all it was asked to so far.
    void waitForWork();

private:
    struct Work
    {
        enum Kind { Load, Play, Stop, Close };
        Kind kind;
        int channel;
        QString path;
    };

    SoundThread();
    ~SoundThread() override;
    static void end();

    void ask(Work work);
    // These run on the thread of sounds.
    void doAskedWork();
    void doWork(const Work &work);
    SoundChannel *channel(int number);
    SoundOutput *output();

    QThread m_thread;
    // The receiver of the calls made on the thread.
    QObject m_worker;
    const QString m_modulePath;
    int m_lastChannel = 0;

    QMutex m_askedLock;
    std::vector<Work> m_asked;

    std::unique_ptr<SoundOutput> m_output;
    bool m_outputOpened = false;
    std::unordered_map<int, std::unique_ptr<SoundChannel>> m_channels;
    QSet<QString> m_loaded;
};
