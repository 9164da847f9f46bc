/*
 * Matches the server's late answers to their starts: each cut-off raises the channel's count,
 * start() hands out a ticket carrying that count, and answered() accepts a stream only while the
 * two still agree.
 */
#include "sound/pulse/PulsePlayingStreams.h"

namespace {

// A ticket carries the channel and which of the channel's starts it was.
void *ticketFor(int channel, quint32 start)
{
    // Channel 3 with count 5 gives 0x30005: the channel sits above the low 16 bits, which hold
    // what fits of the count.
    return reinterpret_cast<void *>(quintptr(channel) << 16 | (start & 0xFFFF));
}

} // namespace

uint32_t PulsePlayingStreams::cutOff(int channel, Clock::time_point now)
{
    Channel &sounds = m_channels[channel];
    const uint32_t playing = now < sounds.playingUntil ? sounds.playing : NoStream;
    sounds.playing = NoStream;
    ++sounds.starts;
    return playing;
}

void *PulsePlayingStreams::start(int channel, Clock::time_point until)
{
    Channel &sounds = m_channels[channel];
    sounds.playingUntil = until;
    return ticketFor(channel, sounds.starts);
}

bool PulsePlayingStreams::answered(void *ticket, uint32_t stream)
{
    const auto packed = reinterpret_cast<quintptr>(ticket);
    const auto sounds = m_channels.find(int(packed >> 16));
    if (sounds == m_channels.end() || (sounds->starts & 0xFFFF) != (packed & 0xFFFF))
        return false;
    sounds->playing = stream;
    return true;
}

uint32_t PulsePlayingStreams::close(int channel, Clock::time_point now)
{
    const uint32_t playing = cutOff(channel, now);
    m_channels.remove(channel);
    return playing;
}
