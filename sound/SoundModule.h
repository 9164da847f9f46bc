#pragma once

#include <QtPlugin>

#include <memory>

class SoundOutput;

// What the sound module offers the game: its way to the loudspeakers. Only
// the module links the sound server's client library, so the game starts
// without loading it, and loads it once a sound is wanted.
class SoundModule
{
public:
    virtual ~SoundModule() = default;

    // Connects to the sound server; nullptr when there is none to play on,
    // or it does not answer. Called again once an output is lost.
    virtual std::unique_ptr<SoundOutput> open() = 0;
};

#define SoundModule_iid "com.quenmarrow.Zephyrand.SoundModule/3.0"
Q_DECLARE_INTERFACE(SoundModule, SoundModule_iid)
