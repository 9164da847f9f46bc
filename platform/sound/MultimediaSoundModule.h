#pragma once

#include "platform/SoundModule.h"

#include <QObject>

// The sound module's entry: outputs that play through Qt Multimedia.
class MultimediaSoundModule : public QObject, public SoundModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundModule_iid)
    Q_INTERFACES(SoundModule)

public:
    std::unique_ptr<SoundOutput> createOutput() override;
};
