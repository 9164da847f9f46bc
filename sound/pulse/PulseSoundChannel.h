#pragma once

#include "sound/SoundChannel.h"

class PulseSoundOutput;

// A channel of the PulseAudio output: the sound it plays is its own, so
// starting another or stopping cuts off only that one.
class PulseSoundChannel : public SoundChannel
{
public:
    PulseSoundChannel(PulseSoundOutput &output, int number);
    ~PulseSoundChannel() override;

    void play(const QString &name) override;
    void stop() override;

private:
    PulseSoundOutput &m_output;
    int m_number;
};
