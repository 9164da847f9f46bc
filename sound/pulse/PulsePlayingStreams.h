#pragma once

#include <QHash>
#include <QtGlobal>

#include <chrono>
#include <cstdint>

// Which of the server's streams each channel plays. A start is answered by
// the server later, with the number of the stream it made; by then the
// channel may have been cut off, started again or closed, and the stream is
// no longer wanted. A stream is cut off only while its sound surely lasts:
// once it has ended, its number may already be another program's.
class PulsePlayingStreams
{
public:
    using Clock = std::chrono::steady_clock;
    // A stream number the server never gives (PA_INVALID_INDEX).
    static constexpr uint32_t NoStream = UINT32_MAX;

    // What the channel plays is cut off: the stream to end, or NoStream.
    // Starts not answered yet are no longer wanted.
    uint32_t cutOff(int channel, Clock::time_point now);
    // The channel starts a sound that lasts until then; gives the ticket its
    // answer comes back with. Cut the channel off first.
    void *start(int channel, Clock::time_point until);
    // The server answers a start: true when the stream plays for its
    // channel, false when it is to be ended at once.
    bool answered(void *ticket, uint32_t stream);
    // The channel goes: the stream to end, or NoStream.
    uint32_t close(int channel, Clock::time_point now);

private:
    struct Channel
    {
        // The server's stream of the sound the channel plays, once known.
        uint32_t playing = NoStream;
        // Until then the stream surely lives: its number is no one else's.
        Clock::time_point playingUntil;
        // Counts the starts, so a late answer to a start that was cut off is known.
        quint32 starts = 0;
    };

    QHash<int, Channel> m_channels;
};
