#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <chrono>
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
// woken once for all the lines written in one go, after the screens have been
// repainted (see AfterRepaints). Channels are known by
// number; each is made on its first use and lives until it is closed or the
// application ends. Without the module or a sound server the game is silent.
//
// A sound server that goes away (restarted, say) is connected to again at the
// next sound, and handed the sounds loaded so far; one that cannot be reached
// is tried again at most every ReconnectPause. The thread's end waits
// for the thread at most ExitPatience: a server that does not answer then
// keeps neither the thread nor the game.
class SoundThread : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds ReconnectPause{3};
    static constexpr std::chrono::milliseconds ExitPatience{500};

    // The thread, started on the first call; it ends with the game
    // (GameProcess), or else with the application.
    static SoundThread &instance();
    // The thread if it has been started, else nullptr.
    static SoundThread *running();
    // Ends the thread, if started, once it has done all it was asked and
    // closed its output; the next call of instance() starts another.
    static void end();

    int openChannel();
    void closeChannel(int channel);
    // Reads the file (an absolute path) and keeps its sound ready, once.
    void load(const QString &path);
    void play(int channel, const QString &path);
    void stop(int channel);

    // Returns once the thread has done all it was asked to so far.
    void waitForWork();
    // Plays from now on through that module instead of the one beside the
    // program (nullptr: that one again), starting afresh: no output, no
    // channels, no sound loaded. Returns once the thread has let go of the
    // module it used before.
    void useModule(SoundModule *module);

private:
    struct Work
    {
        enum Kind { Load, Play, Stop, Close };
        Kind kind;
        int channel;
        QString path;
    };
    using Clock = std::chrono::steady_clock;

    SoundThread();
    ~SoundThread() override;
    // Has the thread finish its work and end; false when it is still at it
    // by the deadline.
    bool finish(QDeadlineTimer deadline);

    void ask(Work work);
    // These run on the thread of sounds.
    void doAskedWork();
    void doWork(const Work &work);
    SoundChannel *channel(int number);
    SoundOutput *output();
    SoundModule *module();
    void dropOutput();

    QThread m_thread;
    // The receiver of the calls made on the thread.
    QObject m_worker;
    int m_lastChannel = 0;

    QMutex m_askedLock;
    std::vector<Work> m_asked;

    SoundModule *m_module = nullptr;
    SoundModule *m_moduleBesideProgram = nullptr;
    bool m_moduleLoadTried = false;
    std::unique_ptr<SoundOutput> m_output;
    Clock::time_point m_nextConnection;
    std::unordered_map<int, std::unique_ptr<SoundChannel>> m_channels;
    // Every sound asked to be ready, in the order asked: an output connected
    // later is handed them all.
    QStringList m_loaded;
};
