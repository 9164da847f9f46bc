#pragma once

#include <QtPlugin>

#include <memory>

class SoundOutput;

// What the sound module offers the game: an output for each sound player.
// Only the module links the audio system (Qt Multimedia and the sound
// server's client, with its decoders and network libraries), so the game
// starts without loading any of it and loads it once a sound is wanted.
class SoundModule
{
public:
    virtual ~SoundModule() = default;

    virtual std::unique_ptr<SoundOutput> createOutput() = 0;
};

#define SoundModule_iid "com.quenmarrow.Zephyrand.SoundModule/1.0"
Q_DECLARE_INTERFACE(SoundModule, SoundModule_iid)
