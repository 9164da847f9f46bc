#pragma once

#include "platform/SoundOutput.h"

#include <QHash>
#include <QTimer>

#include <chrono>

class QSoundEffect;

// Plays sound files through Qt Multimedia. Each file is decoded once into a
// sound effect of its own and kept, so a start waits for nothing.
class MultimediaSoundOutput : public SoundOutput
{
public:
    MultimediaSoundOutput();
    ~MultimediaSoundOutput() override;

    void load(const QString &absolutePath) override;
    void play(const QString &absolutePath) override;
    void stop() override;

private:
    struct Sound
    {
        QSoundEffect *effect;
        std::chrono::milliseconds length;
    };

    Sound soundFor(const QString &absolutePath);
    void endHeardSound();

    QHash<QString, Sound> m_sounds;
    QSoundEffect *m_current = nullptr;
    QTimer m_heard;
};
