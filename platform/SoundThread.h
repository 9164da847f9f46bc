#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <unordered_map>

class SoundModule;
class SoundOutput;

// The thread the game's sounds play on. The sound module is loaded there when
// the first sound is wanted, so neither the start of the game nor a keystroke
// waits for the audio system: a sound costs the screens' thread one message
// to this thread, and the sound server's round trips happen here. Outputs are
// known by number; each is made on its first use and lives until it is closed
// or the application ends. Without the module the game is silent.
class SoundThread : public QObject
{
    Q_OBJECT

public:
    // The thread, started on the first call; it ends with the application.
    static SoundThread &instance();
    // The thread if it has been started, else nullptr.
    static SoundThread *running();

    int openOutput();
    void closeOutput(int output);
    void load(int output, const QString &absolutePath);
    void play(int output, const QString &absolutePath);
    void stop(int output);

    // Returns once the thread has done all it was asked to so far.
    void waitForWork();

private:
    SoundThread();
    ~SoundThread() override;
    static void end();

    template <typename Work>
    void post(Work work);
    // These run on the thread of sounds.
    SoundOutput *output(int number);
    SoundModule *module();

    QThread m_thread;
    // The receiver of the work posted to the thread.
    QObject m_worker;
    const QString m_modulePath;
    int m_lastOutput = 0;

    std::unordered_map<int, std::unique_ptr<SoundOutput>> m_outputs;
    SoundModule *m_module = nullptr;
    bool m_moduleLoaded = false;
};
