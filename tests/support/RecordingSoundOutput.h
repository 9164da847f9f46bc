#pragma once

#include "sound/SoundOutput.h"

class RecordingSoundModule;

// One connection to the recording module's server: writes down what is
// loaded and, through its channels, played.
class RecordingSoundOutput : public SoundOutput
{
public:
    RecordingSoundOutput(RecordingSoundModule &server, int connection);

    void load(const QString &name, const WaveFile &sound) override;
    std::unique_ptr<SoundChannel> createChannel() override;
    bool isLost() const override;

private:
    RecordingSoundModule &m_server;
    const int m_connection;
    int m_lastChannel = 0;
};
