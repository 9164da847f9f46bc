#pragma once

#include <QString>

#include <memory>

class SoundChannel;
struct WaveFile;

// The game's way to the loudspeakers, made by the sound module and used only
// on the thread of sounds. Sounds are known by name (their file's absolute
// path); each sound player plays on a channel of its own.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Keeps the sound ready under its name, so that its starts wait for nothing.
    virtual void load(const QString &name, const WaveFile &sound) = 0;
    virtual std::unique_ptr<SoundChannel> createChannel() = 0;
    // The sound server went away or stopped answering: nothing played here
    // reaches it any more, and the output is best dropped, its channels first.
    virtual bool isLost() const = 0;
};
