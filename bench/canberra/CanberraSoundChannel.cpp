/*
 * Forwards calls to the shared output under this channel's number, keeping no playback state.
 */
#include "CanberraSoundChannel.h"

#include "CanberraSoundOutput.h"

CanberraSoundChannel::CanberraSoundChannel(CanberraSoundOutput &output, uint32_t number)
    : m_output(output)
    , m_number(number)
{
}

CanberraSoundChannel::~CanberraSoundChannel()
{
    // Cuts off a sound still playing; the output must outlive its channels.
    m_output.stop(m_number);
}

void CanberraSoundChannel::play(const QString &name)
{
    m_output.play(m_number, name);
}

void CanberraSoundChannel::stop()
{
    m_output.stop(m_number);
}
