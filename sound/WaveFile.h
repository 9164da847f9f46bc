#pragma once

#include <QByteArray>
#include <QString>

// The sound stored in a WAVE file: how its samples are written and the
// samples themselves, as stored (little-endian, channels interleaved). Plain
// PCM of 8 to 32 bits and 32-bit floating point are read; anything else is no
// sound.
struct WaveFile
{
    enum class Encoding { None, Unsigned8, Signed16, Signed24, Signed32, Float32 };

    // A file larger than this, or no regular file, is no sound.
    static constexpr qint64 LargestFile = 64 * 1024 * 1024;

    static WaveFile read(const QString &path);
    static WaveFile parse(const QByteArray &file);

    bool isValid() const { return encoding != Encoding::None; }
    // The bytes of one sample of every channel.
    int frameSize() const
    {
        switch (encoding) {
        case Encoding::None:
            return 0;
        case Encoding::Unsigned8:
            return channels;
        case Encoding::Signed16:
            return 2 * channels;
        case Encoding::Signed24:
            return 3 * channels;
        case Encoding::Signed32:
        case Encoding::Float32:
            return 4 * channels;
        }
        return 0;
    }

    Encoding encoding = Encoding::None;
    int sampleRate = 0;
    int channels = 0;
    QByteArray samples;
};
