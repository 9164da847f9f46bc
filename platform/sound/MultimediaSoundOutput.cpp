#include "platform/sound/MultimediaSoundOutput.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

namespace {

// How long after its end a sound is taken as heard: the sound server's own
// buffering, with room to spare.
constexpr std::chrono::milliseconds PlayOutTime{500};
// A file whose length cannot be read is taken as heard after this long.
constexpr std::chrono::milliseconds UnknownLength{10000};

quint32 littleEndian32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The length of the sound in a WAVE file: the size of its data over the bytes
// it plays per second.
std::chrono::milliseconds waveLength(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return UnknownLength;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return UnknownLength;
    quint32 bytesPerSecond = 0;
    for (;;) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return UnknownLength;
        const quint32 size = littleEndian32(chunk, 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray format = file.read(size);
            if (format.size() < 12)
                return UnknownLength;
            bytesPerSecond = littleEndian32(format, 8);
            if (size % 2)
                file.skip(1);
        } else if (chunk.startsWith("data")) {
            if (bytesPerSecond == 0)
                return UnknownLength;
            return std::chrono::milliseconds(quint64(size) * 1000 / bytesPerSecond);
        } else if (file.skip(size + size % 2) < size) {
            return UnknownLength;
        }
    }
}

} // namespace

MultimediaSoundOutput::MultimediaSoundOutput()
{
    m_heard.setSingleShot(true);
    QObject::connect(&m_heard, &QTimer::timeout, &m_heard, [this] { endHeardSound(); });
}

MultimediaSoundOutput::~MultimediaSoundOutput()
{
    for (const Sound &sound : std::as_const(m_sounds))
        delete sound.effect;
}

void MultimediaSoundOutput::load(const QString &absolutePath)
{
    soundFor(absolutePath);
}

void MultimediaSoundOutput::play(const QString &absolutePath)
{
    const Sound sound = soundFor(absolutePath);
    if (m_current && m_current != sound.effect)
        m_current->stop();
    m_current = sound.effect;
    m_current->stop();
    m_current->play();
    m_heard.start(sound.length + PlayOutTime);
}

void MultimediaSoundOutput::stop()
{
    m_heard.stop();
    if (m_current)
        m_current->stop();
    m_current = nullptr;
}

MultimediaSoundOutput::Sound MultimediaSoundOutput::soundFor(const QString &absolutePath)
{
    auto found = m_sounds.constFind(absolutePath);
    if (found == m_sounds.cend()) {
        auto *effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(absolutePath));
        found = m_sounds.insert(absolutePath, {effect, waveLength(absolutePath)});
    }
    return *found;
}

// A sound restarted while it still plays can stay marked as playing after its
// end, its output polled 50 times a second for good (Qt 6.4 with a sound
// server). Stopping it once it has been heard lets the game sleep at rest.
void MultimediaSoundOutput::endHeardSound()
{
    if (m_current && m_current->isPlaying())
        m_current->stop();
}
