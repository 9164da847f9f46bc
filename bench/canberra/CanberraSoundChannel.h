#pragma once

#include "sound/SoundChannel.h"

#include <cstdint>

class CanberraSoundOutput;

// A channel of the libcanberra output: its sounds carry its number as their
// libcanberra id, which cuts them off together.
class CanberraSoundChannel : public SoundChannel
{
public:
    CanberraSoundChannel(CanberraSoundOutput &output, uint32_t number);
    ~CanberraSoundChannel() override;

    void play(const QString &name) override;
    void stop() override;

private:
    CanberraSoundOutput &m_output;
    uint32_t m_number;
};
