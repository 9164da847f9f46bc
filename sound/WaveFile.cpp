#include "sound/WaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

constexpr quint16 PcmFormat = 1;
constexpr quint16 FloatFormat = 3;
// The format is then told by the first two bytes of the sub-format.
constexpr quint16 ExtensibleFormat = 0xFFFE;

quint16 read16(const char *at)
{
    return qFromLittleEndian<quint16>(at);
}

quint32 read32(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

WaveFile::Encoding encodingOf(quint16 format, quint16 bitsPerSample)
{
    if (format == FloatFormat)
        return bitsPerSample == 32 ? WaveFile::Encoding::Float32 : WaveFile::Encoding::None;
    if (format != PcmFormat)
        return WaveFile::Encoding::None;
    switch (bitsPerSample) {
    case 8:
        return WaveFile::Encoding::Unsigned8;
    case 16:
        return WaveFile::Encoding::Signed16;
    case 24:
        return WaveFile::Encoding::Signed24;
    case 32:
        return WaveFile::Encoding::Signed32;
    default:
        return WaveFile::Encoding::None;
    }
}

} // namespace

WaveFile WaveFile::read(const QString &path)
{
    // The player may put anything in the sound's place: only a regular file
    // of sensible size is read (a link to /dev/zero would never end, a pipe
    // would keep the thread of sounds waiting).
    const QFileInfo place(path);
    if (!place.isFile() || place.size() > LargestFile)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.read(LargestFile));
}

WaveFile WaveFile::parse(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return {};
    WaveFile sound;
    Encoding encoding = Encoding::None;
    qsizetype chunk = 12;
    while (chunk + 8 <= file.size()) {
        const char *header = file.constData() + chunk;
        const qsizetype body = chunk + 8;
        const qsizetype size = read32(header + 4);
        if (file.mid(chunk, 4) == "fmt ") {
            if (size < 16 || body + 16 > file.size())
                return {};
            const char *format = file.constData() + body;
            quint16 tag = read16(format);
            if (tag == ExtensibleFormat) {
                if (size < 40 || body + 40 > file.size())
                    return {};
                tag = read16(format + 24);
            }
            sound.channels = read16(format + 2);
            sound.sampleRate = static_cast<int>(read32(format + 4));
            encoding = encodingOf(tag, read16(format + 14));
        } else if (file.mid(chunk, 4) == "data") {
            if (encoding == Encoding::None || sound.channels < 1 || sound.sampleRate < 1)
                return {};
            sound.encoding = encoding;
            // A file cut short keeps the whole frames it has.
            sound.samples = file.mid(body, size);
            sound.samples.truncate(sound.samples.size() - sound.samples.size() % sound.frameSize());
            return sound;
        }
        // Chunks are padded to an even size.
        chunk = body + size + (size % 2);
    }
    return {};
}
