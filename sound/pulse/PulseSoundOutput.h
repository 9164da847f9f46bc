#pragma once

#include "sound/SoundOutput.h"

#include <QByteArray>
#include <QHash>

#include <chrono>

#include <pulse/pulseaudio.h>

// The game's sounds played by the sound server itself: each file is handed to
// the server's sample cache once and started there by name, so a start costs
// one short message and the server mixes the sounds. The connection, and the
// samples with it, go when the output does.
class PulseSoundOutput : public SoundOutput
{
public:
    PulseSoundOutput();
    ~PulseSoundOutput() override;

    bool isConnected() const { return m_context != nullptr; }

    void load(const QString &name, const WaveFile &sound) override;
    std::unique_ptr<SoundChannel> createChannel() override;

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

    struct Channel
    {
        // The server's stream of the sound the channel plays, once known.
        uint32_t playing = PA_INVALID_INDEX;
        // Until then the stream surely lives: its number is no one else's.
        Clock::time_point playingUntil;
        // Counts the starts, so a late answer to a start that was cut off is known.
        quint32 starts = 0;
    };

    static void stateChanged(pa_context *context, void *loop);
    static void uploadChanged(pa_stream *upload, void *loop);
    static void removed(pa_context *context, int success, void *loop);
    static void started(pa_context *context, uint32_t playing, void *ticket);
    void removeLeftovers();
    void cutOff(Channel &channel);
    void wait(pa_operation *operation);

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    QHash<QString, Sample> m_samples;
    // Touched only with the loop locked: the server's answers come on its thread.
    QHash<int, Channel> m_channels;
    int m_lastChannel = 0;
};
