#pragma once

#include "sound/SoundChannel.h"

class RecordingSoundModule;

// A channel of a recording output: writes down its starts, stops and end.
class RecordingSoundChannel : public SoundChannel
{
public:
    RecordingSoundChannel(RecordingSoundModule &server, int connection, int number);
    ~RecordingSoundChannel() override;

    void play(const QString &name) override;
    void stop() override;

private:
    RecordingSoundModule &m_server;
    const int m_connection;
    const QString m_number;
};
