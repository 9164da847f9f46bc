#include "sound/pulse/PulseSoundModule.h"

#include "sound/pulse/PulseSoundOutput.h"

std::unique_ptr<SoundOutput> PulseSoundModule::open()
{
    auto output = std::make_unique<PulseSoundOutput>();
    if (!output->isConnected())
        return nullptr;
    return output;
}
