#pragma once

#include "sound/SoundModule.h"

#include <QObject>

// The entry of the sound module on libcanberra, put in the place of the
// game's own by bench/sound_modules.sh.
class CanberraSoundModule : public QObject, public SoundModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundModule_iid)
    Q_INTERFACES(SoundModule)

public:
    std::unique_ptr<SoundOutput> open() override;
};
