/*
 * Connects to the sound server through a threaded main loop, uploads each sound once and
 * afterwards starts it by its name there. The calling thread holds the loop's lock for each
 * exchange and sleeps in waitUntil() until a callback on the loop's own thread signals it. Starts
 * are not waited for: started() gets the stream number later and m_streams tells whether it is
 * still wanted. Once a failure or a timeout sets m_lost, loading, playing and stopping do nothing.
 */
#include "sound/pulse/PulseSoundOutput.h"

#include "sound/WaveFile.h"
#include "sound/pulse/PulseSoundChannel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <vector>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The output whose channels the server's answers are for: there is one.
PulseSoundOutput *theOutput = nullptr;

// The samples of a game are named "zephyrand-" + its process number + "-" + a count.
constexpr char SampleNamePrefix[] = "zephyrand";

// A server answers in milliseconds; one that takes seconds is stopped or stuck.
constexpr auto AnswerPatience = 2000ms;
// Taking the samples back is tidiness, and the game is leaving: it waits little.
constexpr auto CleanUpPatience = 250ms;

// The little-endian formats are named outright, not the machine's native ones, because WaveFile
// keeps the samples in the file's byte order.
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

bool isRunning(pa_operation *operation)
{
    return pa_operation_get_state(operation) == PA_OPERATION_RUNNING;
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
    // Set before the loop runs and the context connects, so the wait below is woken by every
    // change of state.
    pa_context_set_state_callback(m_context, stateChanged, this);

    bool ready = false;
    if (pa_threaded_mainloop_start(m_loop) == 0) {
        pa_threaded_mainloop_lock(m_loop);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0) {
            waitUntil([this] { return !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))
                                      || pa_context_get_state(m_context) == PA_CONTEXT_READY; },
                      AnswerPatience);
            ready = pa_context_get_state(m_context) == PA_CONTEXT_READY;
        }
        if (ready) {
            // Cleared before removeLeftovers(), whose waits may set it again: the check below then
            // also catches a server that accepted the connection but stopped answering.
            m_lost = false;
            theOutput = this;
            removeLeftovers();
        }
        if (m_lost) {
            // A context still in a good state has no error to report: a wait ran out instead.
            m_failure = PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))
                            ? QByteArray("the sound server did not answer")
                            : QByteArray(pa_strerror(pa_context_errno(m_context)));
            pa_context_disconnect(m_context);
        }
        pa_threaded_mainloop_unlock(m_loop);
    }
}

PulseSoundOutput::~PulseSoundOutput()
{
    if (!m_loop)
        return;
    if (m_context) {
        pa_threaded_mainloop_lock(m_loop);
        // removeSamples() gives up the lock while it waits; with this cleared, a start answered
        // meanwhile is ignored.
        if (theOutput == this)
            theOutput = nullptr;
        // The server keeps samples after their client has gone, unless it
        // does not answer (the next game takes them back then).
        if (!m_lost) {
            QList<QByteArray> names;
            for (const Sample &sample : std::as_const(m_samples))
                names.append(sample.name);
            removeSamples(names, CleanUpPatience);
        }
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
        pa_threaded_mainloop_unlock(m_loop);
    }
    // Stopping waits for the loop's thread to finish, so the lock must have been released by now.
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void PulseSoundOutput::load(const QString &name, const WaveFile &sound)
{
    if (m_lost || !sound.isValid() || sound.samples.isEmpty() || m_samples.contains(name))
        return;
    const pa_sample_spec spec{sampleFormat(sound.encoding), static_cast<uint32_t>(sound.sampleRate),
                              static_cast<uint8_t>(sound.channels)};
    if (!pa_sample_spec_valid(&spec))
        return;
    // The third sound kept by process 4711 is "zephyrand-4711-3". A failed upload is not kept, so
    // the next sound takes its number again.
    const QByteArray sampleName = QByteArray(SampleNamePrefix) + '-' + QByteArray::number(getpid()) + '-'
                                  + QByteArray::number(m_samples.size() + 1);

    pa_threaded_mainloop_lock(m_loop);
    bool uploaded = false;
    if (pa_stream *upload = pa_stream_new(m_context, sampleName.constData(), &spec, nullptr)) {
        pa_stream_set_state_callback(upload, signalLoop, m_loop);
        // Each step needs the one before: the server accepts the announced byte count (creating to
        // ready), the samples are written, and finishing the upload ends the stream. Only a
        // terminated stream means the sample is stored; a failed one also leaves the ready state,
        // hence the check after the last wait.
        if (pa_stream_connect_upload(upload, sound.samples.size()) == 0
            && waitUntil([upload] { return pa_stream_get_state(upload) != PA_STREAM_CREATING; }, AnswerPatience)
            && pa_stream_get_state(upload) == PA_STREAM_READY
            && pa_stream_write(upload, sound.samples.constData(), sound.samples.size(), nullptr, 0, PA_SEEK_RELATIVE)
                   == 0
            && pa_stream_finish_upload(upload) == 0
            && waitUntil([upload] { return pa_stream_get_state(upload) != PA_STREAM_READY; }, AnswerPatience))
            uploaded = pa_stream_get_state(upload) == PA_STREAM_TERMINATED;
        pa_stream_set_state_callback(upload, nullptr, nullptr);
        if (pa_stream_get_state(upload) == PA_STREAM_CREATING || pa_stream_get_state(upload) == PA_STREAM_READY)
            pa_stream_disconnect(upload);
        pa_stream_unref(upload);
    }
    pa_threaded_mainloop_unlock(m_loop);

    if (uploaded) {
        // 88200 bytes of 16-bit stereo are 22050 frames of 4 bytes, half a second at a rate of
        // 44100. play() adds this length to the start time to know how long the stream's number
        // can be relied on.
        const auto frames = sound.samples.size() / sound.frameSize();
        const std::chrono::duration<double> seconds(double(frames) / sound.sampleRate);
        m_samples.insert(name, {sampleName, std::chrono::duration_cast<Clock::duration>(seconds)});
    }
}

// A game that did not end cleanly (killed, or crashed) left its samples in
// the server, named after a process that is gone; this game may have left
// some there too, through a connection that stopped answering.
void PulseSoundOutput::removeLeftovers()
{
    struct Leftovers
    {
        pa_threaded_mainloop *loop;
        bool listed = false;
        QList<QByteArray> names;
    } leftovers{m_loop, false, {}};
    pa_operation *listing = pa_context_get_sample_info_list(
        m_context,
        [](pa_context *, const pa_sample_info *sample, int last, void *found) {
            auto *leftovers = static_cast<Leftovers *>(found);
            // Not zero at the end of the list, and negative on an error; either way no more
            // samples follow and the wait can end.
            if (last) {
                leftovers->listed = true;
                pa_threaded_mainloop_signal(leftovers->loop, 0);
                return;
            }
            const QList<QByteArray> parts = QByteArray(sample->name).split('-');
            bool isNumber = false;
            // A name without a second part gives an empty string here, which is no number. Signal
            // 0 only asks whether the process exists: ESRCH means it is gone, while any other
            // error, such as one for another user's process, leaves its samples alone.
            const pid_t owner = parts.value(1).toInt(&isNumber);
            if (parts.size() == 3 && parts.first() == SampleNamePrefix && isNumber
                && (owner == getpid() || (kill(owner, 0) != 0 && errno == ESRCH)))
                leftovers->names.append(sample->name);
        },
        &leftovers);
    if (!listing)
        return;
    const bool listed = waitUntil([&leftovers] { return leftovers.listed; }, AnswerPatience);
    // The callback writes to leftovers on this stack frame, so a listing still running must be
    // cancelled before the function returns.
    if (!listed)
        pa_operation_cancel(listing);
    pa_operation_unref(listing);
    if (listed)
        removeSamples(leftovers.names, AnswerPatience);
}

void PulseSoundOutput::removeSamples(const QList<QByteArray> &names, std::chrono::milliseconds patience)
{
    // All removals are sent before the wait, so the patience covers them together rather than each
    // in turn.
    std::vector<pa_operation *> removals;
    for (const QByteArray &name : names) {
        if (pa_operation *removal = pa_context_remove_sample(m_context, name.constData(), removed, m_loop))
            removals.push_back(removal);
    }
    waitUntil([&removals] { return std::none_of(removals.begin(), removals.end(), isRunning); }, patience);
    for (pa_operation *removal : removals) {
        if (isRunning(removal))
            pa_operation_cancel(removal);
        pa_operation_unref(removal);
    }
}

std::unique_ptr<SoundChannel> PulseSoundOutput::createChannel()
{
    // Counts up from 1 and does not reuse a closed channel's number, so a late answer to its start
    // cannot be taken for a newer channel's.
    return std::make_unique<PulseSoundChannel>(*this, ++m_lastChannel);
}

void PulseSoundOutput::play(int channel, const QString &name)
{
    const auto sample = m_samples.constFind(name);
    // Returning before the cut-off means a name that was not loaded leaves the channel's current
    // sound playing.
    if (m_lost || sample == m_samples.cend())
        return;
    pa_threaded_mainloop_lock(m_loop);
    const Clock::time_point now = Clock::now();
    // Must come before m_streams.start(): it raises the count that the new ticket carries, which
    // makes answers to earlier starts stale.
    end(m_streams.cutOff(channel, now));
    // Releasing the operation does not cancel it: started() is still called with the ticket when
    // the server answers.
    if (pa_operation *start = pa_context_play_sample_with_proplist(m_context, sample->name.constData(), nullptr,
                                                                    PA_VOLUME_NORM, nullptr, started,
                                                                    m_streams.start(channel, now + sample->length)))
        pa_operation_unref(start);
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseSoundOutput::stop(int channel)
{
    if (m_lost)
        return;
    pa_threaded_mainloop_lock(m_loop);
    // A start not answered yet yields NoStream, so nothing is ended here; started() ends that
    // stream when its number arrives.
    end(m_streams.cutOff(channel, Clock::now()));
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseSoundOutput::closeChannel(int channel)
{
    if (m_lost)
        return;
    pa_threaded_mainloop_lock(m_loop);
    end(m_streams.close(channel, Clock::now()));
    pa_threaded_mainloop_unlock(m_loop);
}

// With the loop locked.
void PulseSoundOutput::end(uint32_t stream)
{
    if (stream == PulsePlayingStreams::NoStream)
        return;
    if (pa_operation *kill = pa_context_kill_sink_input(m_context, stream, nullptr, nullptr))
        pa_operation_unref(kill);
}

// Waiting releases the lock so that callbacks can run, and takes it back before done() is tried
// again. A signal may be about something else, hence the loop. It must not be called from a
// callback: the loop's thread would be waiting for itself.
template<typename Done>
bool PulseSoundOutput::waitUntil(Done done, std::chrono::milliseconds patience)
{
    struct Alarm
    {
        pa_threaded_mainloop *loop;
        bool rang = false;
    } alarm{m_loop};
    pa_time_event *timer = pa_context_rttime_new(
        m_context, pa_rtclock_now() + std::chrono::microseconds(patience).count(),
        [](pa_mainloop_api *, pa_time_event *, const timeval *, void *ringing) {
            auto *alarm = static_cast<Alarm *>(ringing);
            alarm->rang = true;
            pa_threaded_mainloop_signal(alarm->loop, 0);
        },
        &alarm);
    while (!done() && !alarm.rang)
        pa_threaded_mainloop_wait(m_loop);
    if (timer) {
        // A freed alarm leaves the loop asleep until the time it was set for,
        // to wake then with nothing to do: the game at rest would wake two
        // seconds after each answer. Set to ring now first, it wakes the loop
        // at once, which finds it gone (the loop is locked until then).
        pa_context_rttime_restart(m_context, timer, pa_rtclock_now());
        pa_threaded_mainloop_get_api(m_loop)->time_free(timer);
    }
    // Asked once more after the alarm, so an answer that came just as it rang still counts.
    if (done())
        return true;
    m_lost = true;
    return false;
}

// On the server's thread, with the loop locked.
void PulseSoundOutput::stateChanged(pa_context *context, void *output)
{
    auto *sounds = static_cast<PulseSoundOutput *>(output);
    // Failed and terminated are the states that are not good; the destructor's own disconnect
    // leads here too.
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
        sounds->m_lost = true;
    pa_threaded_mainloop_signal(sounds->m_loop, 0);
}

void PulseSoundOutput::signalLoop(pa_stream *, void *loop)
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
    // An invalid index means the server could not start the sample, so there is no stream to
    // record or end.
    if (!theOutput || playing == PA_INVALID_INDEX)
        return;
    // Cut off, or its channel closed, before the server answered.
    if (!theOutput->m_streams.answered(ticket, playing)) {
        if (pa_operation *kill = pa_context_kill_sink_input(context, playing, nullptr, nullptr))
            pa_operation_unref(kill);
    }
}
