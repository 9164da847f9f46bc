#pragma once

#include <QString>

// One sound player's channel of the sound output: it plays one sound at a time.
class SoundChannel
{
public:
    virtual ~SoundChannel() = default;

    // Cuts off what this channel plays and starts the sound of that name,
    // which the output has loaded.
    virtual void play(const QString &name) = 0;
    // Cuts off what this channel plays.
    virtual void stop() = 0;
};
