#include "sound/SoundThread.h"

#include "base/AfterRepaints.h"
#include "base/ModuleBesideProgram.h"
#include "sound/SoundChannel.h"
#include "sound/SoundModule.h"
#include "sound/SoundOutput.h"
#include "sound/WaveFile.h"

#include <QCoreApplication>

#include <utility>

namespace {

SoundThread *theSoundThread = nullptr;

} // namespace

SoundThread &SoundThread::instance()
{
    if (!theSoundThread) {
        theSoundThread = new SoundThread;
        static const bool endsWithTheApplication = (qAddPostRoutine(&SoundThread::end), true);
        Q_UNUSED(endsWithTheApplication);
    }
    return *theSoundThread;
}

SoundThread *SoundThread::running()
{
    return theSoundThread;
}

// While the application still stands, for the sound server's last messages.
void SoundThread::end()
{
    SoundThread *sounds = std::exchange(theSoundThread, nullptr);
    if (!sounds)
        return;
    // A thread still waiting for a server that does not answer is left to end
    // with the process.
    if (sounds->finish(QDeadlineTimer(ExitPatience)))
        delete sounds;
    else
        qWarning("Sounds: the sound server did not answer; leaving without it");
}

SoundThread::SoundThread()
{
    m_thread.setObjectName(QStringLiteral("Sounds"));
    m_worker.moveToThread(&m_thread);
    m_thread.start();
}

// Deleted only by end(), once the thread has finished.
SoundThread::~SoundThread() = default;

bool SoundThread::finish(QDeadlineTimer deadline)
{
    // The channels and the output end on their own thread, after all asked of them.
    QMetaObject::invokeMethod(
        &m_worker,
        [this] {
            doAskedWork();
            dropOutput();
            m_thread.quit();
        },
        Qt::QueuedConnection);
    return m_thread.wait(deadline);
}

int SoundThread::openChannel()
{
    return ++m_lastChannel;
}

void SoundThread::closeChannel(int channel)
{
    ask({Work::Close, channel, {}});
}

void SoundThread::load(const QString &path)
{
    ask({Work::Load, 0, path});
}

void SoundThread::play(int channel, const QString &path)
{
    ask({Work::Play, channel, path});
}

void SoundThread::stop(int channel)
{
    ask({Work::Stop, channel, {}});
}

void SoundThread::waitForWork()
{
    QMetaObject::invokeMethod(&m_worker, [this] { doAskedWork(); }, Qt::BlockingQueuedConnection);
}

void SoundThread::useModule(SoundModule *module)
{
    QMetaObject::invokeMethod(
        &m_worker,
        [this, module] {
            doAskedWork();
            dropOutput();
            m_loaded.clear();
            m_module = module;
            m_nextConnection = {};
        },
        Qt::BlockingQueuedConnection);
}

void SoundThread::ask(Work work)
{
    QMutexLocker lock(&m_askedLock);
    const bool wakeUp = m_asked.empty();
    m_asked.push_back(std::move(work));
    // The thread and the sound server wake once the screen shows what the
    // keystroke changed: a sound a millisecond late is not heard late, a
    // letter is seen late.
    if (wakeUp) {
        AfterRepaints(this, [this] {
            QMetaObject::invokeMethod(&m_worker, [this] { doAskedWork(); }, Qt::QueuedConnection);
        });
    }
}

void SoundThread::doAskedWork()
{
    std::vector<Work> asked;
    {
        QMutexLocker lock(&m_askedLock);
        asked.swap(m_asked);
    }
    for (const Work &work : asked)
        doWork(work);
}

void SoundThread::doWork(const Work &work)
{
    switch (work.kind) {
    case Work::Load:
        if (!m_loaded.contains(work.path)) {
            // An output connected here is handed the sounds loaded before this one.
            SoundOutput *sounds = output();
            m_loaded.append(work.path);
            if (sounds)
                sounds->load(work.path, WaveFile::read(work.path));
        }
        break;
    case Work::Play:
        doWork({Work::Load, 0, work.path});
        if (SoundChannel *sounds = channel(work.channel))
            sounds->play(work.path);
        break;
    case Work::Stop:
        if (SoundChannel *sounds = channel(work.channel))
            sounds->stop();
        break;
    case Work::Close:
        m_channels.erase(work.channel);
        break;
    }
}

SoundChannel *SoundThread::channel(int number)
{
    SoundOutput *sounds = output();
    if (!sounds)
        return nullptr;
    std::unique_ptr<SoundChannel> &channel = m_channels[number];
    if (!channel)
        channel = sounds->createChannel();
    return channel.get();
}

SoundOutput *SoundThread::output()
{
    // A server that went away may well be back already (restarted): it is
    // tried at once. One that could not be reached is not tried at every
    // keystroke, each try can take a while.
    if (m_output && m_output->isLost()) {
        qWarning("Sounds: lost the sound server; connecting again");
        dropOutput();
        m_nextConnection = {};
    }
    if (!m_output && Clock::now() >= m_nextConnection) {
        m_nextConnection = Clock::now() + ReconnectPause;
        if (SoundModule *sounds = module())
            m_output = sounds->open();
        if (m_output) {
            for (const QString &path : std::as_const(m_loaded))
                m_output->load(path, WaveFile::read(path));
        }
    }
    return m_output.get();
}

SoundModule *SoundThread::module()
{
    if (m_module)
        return m_module;
    if (!m_moduleLoadTried) {
        m_moduleLoadTried = true;
        m_moduleBesideProgram =
            qobject_cast<SoundModule *>(LoadModuleBesideProgram(ZEPHYRAND_SOUND_MODULE, "No sounds"));
    }
    return m_moduleBesideProgram;
}

// The channels go before the output they play on.
void SoundThread::dropOutput()
{
    m_channels.clear();
    m_output.reset();
}
