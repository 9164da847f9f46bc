#pragma once

#include <QString>

// One sound player's way to the loudspeakers, made by the sound module and
// used only on the thread of sounds.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Reads and decodes the file now, so that its first start waits for nothing.
    virtual void load(const QString &absolutePath) = 0;
    // Cuts off what this output plays and starts the file from its beginning.
    virtual void play(const QString &absolutePath) = 0;
    // Cuts off what this output plays.
    virtual void stop() = 0;
};
