#pragma once

#include "sound/SoundOutput.h"
#include "sound/pulse/PulsePlayingStreams.h"

#include <QByteArray>
#include <QHash>

#include <atomic>
#include <chrono>

#include <pulse/pulseaudio.h>

// The game's sounds played by the sound server itself: each file is handed to
// the server's sample cache once and started there by name, so a start costs
// one short message and the server mixes the sounds. The connection, and the
// samples with it, go when the output does. Nothing here waits long for the
// server: one that does not answer in time is taken as lost.
class PulseSoundOutput : public SoundOutput
{
public:
    PulseSoundOutput();
    ~PulseSoundOutput() override;

    bool isConnected() const { return !m_lost; }
    // Why no connection was made.
    QByteArray failure() const { return m_failure; }

    void load(const QString &name, const WaveFile &sound) override;
    std::unique_ptr<SoundChannel> createChannel() override;
    bool isLost() const override { return m_lost; }

    // For the channels.
    void play(int channel, const QString &name);
    void stop(int channel);
    void closeChannel(int channel);

private:
    using Clock = std::chrono::steady_clock;

    struct Sample
    {
        QByteArray name;
        Clock::duration length;
    };

    static void stateChanged(pa_context *context, void *output);
    static void signalLoop(pa_stream *upload, void *loop);
    static void removed(pa_context *context, int success, void *loop);
    static void started(pa_context *context, uint32_t playing, void *ticket);
    void removeLeftovers();
    void removeSamples(const QList<QByteArray> &names, std::chrono::milliseconds patience);
    void end(uint32_t stream);
    // With the loop locked: waits until done() or the patience runs out. A
    // server that did not answer in time is lost.
    template<typename Done>
    bool waitUntil(Done done, std::chrono::milliseconds patience);

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    // Until the connection is made, and from when it fails.
    std::atomic<bool> m_lost = true;
    QByteArray m_failure = "no connection to the sound server could be made";
    QHash<QString, Sample> m_samples;
    // Touched only with the loop locked: the server's answers come on its thread.
    PulsePlayingStreams m_streams;
    int m_lastChannel = 0;
};
