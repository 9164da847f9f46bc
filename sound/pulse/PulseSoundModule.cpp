#include "sound/pulse/PulseSoundModule.h"

#include "sound/pulse/PulseSoundOutput.h"

std::unique_ptr<SoundOutput> PulseSoundModule::open()
{
    auto output = std::make_unique<PulseSoundOutput>();
    if (!output->isConnected()) {
        // Said once for a run of failed tries, which come at every few sounds.
        if (!m_silent)
            qWarning("No sounds: %s", output->failure().constData());
        m_silent = true;
        return nullptr;
    }
    m_silent = false;
    return output;
}
