/*
 * Makes a fresh output per call, owned by the caller.
 */
#include "platform/sound/MultimediaSoundModule.h"

#include "platform/sound/MultimediaSoundOutput.h"

std::unique_ptr<SoundOutput> MultimediaSoundModule::createOutput()
{
    return std::make_unique<MultimediaSoundOutput>();
}
