/*
 * Opens the libcanberra output, giving null when its constructor could not connect.
 */
#include "CanberraSoundModule.h"

#include "CanberraSoundOutput.h"

std::unique_ptr<SoundOutput> CanberraSoundModule::open()
{
    auto output = std::make_unique<CanberraSoundOutput>();
    if (!output->isConnected())
        return nullptr;
    return output;
}
