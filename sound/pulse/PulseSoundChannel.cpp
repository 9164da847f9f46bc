/*
 * Hands each call to the output under the channel's number; the destructor calls it too, so the
 * output must outlive its channels.
 */
#include "sound/pulse/PulseSoundChannel.h"

#include "sound/pulse/PulseSoundOutput.h"

PulseSoundChannel::PulseSoundChannel(PulseSoundOutput &output, int number)
    : m_output(output)
    , m_number(number)
{
}

PulseSoundChannel::~PulseSoundChannel()
{
    m_output.closeChannel(m_number);
}

void PulseSoundChannel::play(const QString &name)
{
    m_output.play(m_number, name);
}

void PulseSoundChannel::stop()
{
    m_output.stop(m_number);
}
