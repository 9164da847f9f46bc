#include "sound/pulse/PulseSoundOutput.h"

#include "sound/WaveFile.h"
#include "sound/pulse/PulseSoundChannel.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>

#include <unistd.h>

namespace {

// The output whose channels the server's answers are for: there is one.
PulseSoundOutput *theOutput = nullptr;

// The samples of a game are named "zephyrand-" + its process number + "-" + a count.
constexpr char SampleNamePrefix[] = "zephyrand";

pa_sample_format_t sampleFormat(WaveFile::Encoding encoding)
{
    switch (encoding) {
    case WaveFile::Encoding::Unsigned8:
        return PA_SAMPLE_U8;
    case WaveFile::Encoding::Signed16:
        return PA_SAMPLE_S16LE;
    case WaveFile::Encoding::Signed24:
        return PA_SAMPLE_S24LE;
    case WaveFile::Encoding::Signed32:
        return PA_SAMPLE_S32LE;
    case WaveFile::Encoding::Float32:
        return PA_SAMPLE_FLOAT32LE;
    case WaveFile::Encoding::None:
        break;
    }
    return PA_SAMPLE_INVALID;
}

// A start's answer carries its channel and which of the channel's starts it was.
void *ticketFor(int channel, quint32 start)
{
    return reinterpret_cast<void *>(quintptr(channel) << 16 | (start & 0xFFFF));
}

} // namespace

PulseSoundOutput::PulseSoundOutput()
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    pa_proplist *about = pa_proplist_new();
    pa_proplist_sets(about, PA_PROP_APPLICATION_NAME, qPrintable(QCoreApplication::applicationName()));
    pa_proplist_sets(about, PA_PROP_MEDIA_ROLE, "game");
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), nullptr, about);
    pa_proplist_free(about);
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, stateChanged, m_loop);

    bool ready = false;
    if (pa_threaded_mainloop_start(m_loop) == 0) {
        pa_threaded_mainloop_lock(m_loop);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0) {
            pa_context_state_t state;
            while ((state = pa_context_get_state(m_context)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state))
                pa_threaded_mainloop_wait(m_loop);
            ready = state == PA_CONTEXT_READY;
        }
        if (ready) {
            theOutput = this;
            removeLeftovers();
        }
        pa_threaded_mainloop_unlock(m_loop);
    }
    if (!ready) {
        qWarning("No sounds: %s", pa_strerror(pa_context_errno(m_context)));
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

PulseSoundOutput::~PulseSoundOutput()
{
    if (!m_loop)
        return;
    if (m_context) {
        pa_threaded_mainloop_lock(m_loop);
        theOutput = nullptr;
        // The server keeps samples after their client has gone.
        for (const Sample &sample : std::as_const(m_samples))
            wait(pa_context_remove_sample(m_context, sample.name.constData(), removed, m_loop));
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
        pa_threaded_mainloop_unlock(m_loop);
    }
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void PulseSoundOutput::load(const QString &name, const WaveFile &sound)
{
    if (!m_context || !sound.isValid() || sound.samples.isEmpty() || m_samples.contains(name))
        return;
    const pa_sample_spec spec{sampleFormat(sound.encoding), static_cast<uint32_t>(sound.sampleRate),
                              static_cast<uint8_t>(sound.channels)};
    if (!pa_sample_spec_valid(&spec))
        return;
    const QByteArray sampleName = QByteArray(SampleNamePrefix) + '-' + QByteArray::number(getpid()) + '-'
                                  + QByteArray::number(m_samples.size() + 1);

    pa_threaded_mainloop_lock(m_loop);
    bool uploaded = false;
    if (pa_stream *upload = pa_stream_new(m_context, sampleName.constData(), &spec, nullptr)) {
        pa_stream_set_state_callback(upload, uploadChanged, m_loop);
        if (pa_stream_connect_upload(upload, sound.samples.size()) == 0) {
            while (pa_stream_get_state(upload) == PA_STREAM_CREATING)
                pa_threaded_mainloop_wait(m_loop);
            if (pa_stream_get_state(upload) == PA_STREAM_READY
                && pa_stream_write(upload, sound.samples.constData(), sound.samples.size(), nullptr, 0,
                                   PA_SEEK_RELATIVE) == 0
                && pa_stream_finish_upload(upload) == 0) {
                while (pa_stream_get_state(upload) == PA_STREAM_READY)
                    pa_threaded_mainloop_wait(m_loop);
                uploaded = pa_stream_get_state(upload) == PA_STREAM_TERMINATED;
            }
        }
        pa_stream_set_state_callback(upload, nullptr, nullptr);
        pa_stream_unref(upload);
    }
    pa_threaded_mainloop_unlock(m_loop);

    if (uploaded) {
        const auto frames = sound.samples.size() / sound.frameSize();
        const std::chrono::duration<double> seconds(double(frames) / sound.sampleRate);
        m_samples.insert(name, {sampleName, std::chrono::duration_cast<Clock::duration>(seconds)});
    }
}

// A game that did not end cleanly (killed, or crashed) left its samples in
// the server, named after a process that is gone.
void PulseSoundOutput::removeLeftovers()
{
    struct Leftovers
    {
        pa_threaded_mainloop *loop;
        QList<QByteArray> names;
    } leftovers{m_loop, {}};
    wait(pa_context_get_sample_info_list(
        m_context,
        [](pa_context *, const pa_sample_info *sample, int last, void *found) {
            auto *leftovers = static_cast<Leftovers *>(found);
            if (last) {
                pa_threaded_mainloop_signal(leftovers->loop, 0);
                return;
            }
            const QList<QByteArray> parts = QByteArray(sample->name).split('-');
            bool isNumber = false;
            const pid_t owner = parts.value(1).toInt(&isNumber);
            if (parts.size() == 3 && parts.first() == SampleNamePrefix && isNumber && owner != getpid()
                && kill(owner, 0) != 0 && errno == ESRCH)
                leftovers->names.append(sample->name);
        },
        &leftovers));
    for (const QByteArray &name : std::as_const(leftovers.names))
        wait(pa_context_remove_sample(m_context, name.constData(), removed, m_loop));
}

std::unique_ptr<SoundChannel> PulseSoundOutput::createChannel()
{
    return std::make_unique<PulseSoundChannel>(*this, ++m_lastChannel);
}

void PulseSoundOutput::play(int channel, const QString &name)
{
    const auto sample = m_samples.constFind(name);
    if (!m_context || sample == m_samples.cend())
        return;
    pa_threaded_mainloop_lock(m_loop);
    Channel &sounds = m_channels[channel];
    cutOff(sounds);
    ++sounds.starts;
    sounds.playingUntil = Clock::now() + sample->length;
    if (pa_operation *start = pa_context_play_sample_with_proplist(m_context, sample->name.constData(), nullptr,
                                                                    PA_VOLUME_NORM, nullptr, started,
                                                                    ticketFor(channel, sounds.starts)))
        pa_operation_unref(start);
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseSoundOutput::stop(int channel)
{
    if (!m_context)
        return;
    pa_threaded_mainloop_lock(m_loop);
    Channel &sounds = m_channels[channel];
    cutOff(sounds);
    ++sounds.starts;
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseSoundOutput::closeChannel(int channel)
{
    if (!m_context)
        return;
    pa_threaded_mainloop_lock(m_loop);
    if (auto sounds = m_channels.find(channel); sounds != m_channels.end()) {
        cutOff(*sounds);
        m_channels.erase(sounds);
    }
    pa_threaded_mainloop_unlock(m_loop);
}

// A sound that has ended is left alone: the number of its stream may already
// be another program's.
void PulseSoundOutput::cutOff(Channel &channel)
{
    if (channel.playing != PA_INVALID_INDEX && Clock::now() < channel.playingUntil) {
        if (pa_operation *kill = pa_context_kill_sink_input(m_context, channel.playing, nullptr, nullptr))
            pa_operation_unref(kill);
    }
    channel.playing = PA_INVALID_INDEX;
}

void PulseSoundOutput::wait(pa_operation *operation)
{
    if (!operation)
        return;
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
        pa_threaded_mainloop_wait(m_loop);
    pa_operation_unref(operation);
}

void PulseSoundOutput::stateChanged(pa_context *, void *loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

void PulseSoundOutput::uploadChanged(pa_stream *, void *loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

void PulseSoundOutput::removed(pa_context *, int, void *loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

// On the server's thread, with the loop locked.
void PulseSoundOutput::started(pa_context *context, uint32_t playing, void *ticket)
{
    if (!theOutput || playing == PA_INVALID_INDEX)
        return;
    const auto packed = reinterpret_cast<quintptr>(ticket);
    const auto sounds = theOutput->m_channels.find(int(packed >> 16));
    if (sounds != theOutput->m_channels.end() && (sounds->starts & 0xFFFF) == (packed & 0xFFFF)) {
        sounds->playing = playing;
    } else if (pa_operation *kill = pa_context_kill_sink_input(context, playing, nullptr, nullptr)) {
        // Cut off, or its channel closed, before the server answered.
        pa_operation_unref(kill);
    }
}
