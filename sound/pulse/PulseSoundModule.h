#pragma once

#include "sound/SoundModule.h"

#include <QObject>

// The sound module's entry: sounds played by a PulseAudio server (or one that
// speaks its protocol, as PipeWire does).
class PulseSoundModule : public QObject, public SoundModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundModule_iid)
    Q_INTERFACES(SoundModule)

public:
    std::unique_ptr<SoundOutput> open() override;

private:
    // Whether the last try found no server to play on.
    bool m_silent = false;
};
