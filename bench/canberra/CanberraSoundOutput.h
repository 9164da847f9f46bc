#pragma once

#include "sound/SoundOutput.h"

#include <QByteArray>
#include <QHash>

#include <atomic>

#include <canberra.h>

// The game's sounds through libcanberra: the same server sample cache
// (ca_context_cache), started by event id (ca_context_play), cut off by
// channel (ca_context_cancel). For measuring against the game's own module.
class CanberraSoundOutput : public SoundOutput
{
public:
    CanberraSoundOutput();
    ~CanberraSoundOutput() override;

    bool isConnected() const { return !m_lost; }

    void load(const QString &name, const WaveFile &sound) override;
    std::unique_ptr<SoundChannel> createChannel() override;
    bool isLost() const override { return m_lost; }

    void play(uint32_t channel, const QString &name);
    void stop(uint32_t channel);

private:
    void check(int result);

    ca_context *m_context = nullptr;
    std::atomic<bool> m_lost = true;
    QHash<QString, QByteArray> m_samples;
    uint32_t m_lastChannel = 0;
};
