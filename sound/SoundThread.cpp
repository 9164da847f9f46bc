#include "sound/SoundThread.h"

#include "sound/SoundChannel.h"
#include "sound/SoundModule.h"
#include "sound/SoundOutput.h"
#include "sound/WaveFile.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace {

SoundThread *theSoundThread = nullptr;

} // namespace

SoundThread &SoundThread::instance()
{
    if (!theSoundThread) {
        theSoundThread = new SoundThread;
        qAddPostRoutine(&SoundThread::end);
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
    delete theSoundThread;
}

SoundThread::SoundThread()
    : m_modulePath(QCoreApplication::applicationDirPath() + QStringLiteral("/" ZEPHYRAND_SOUND_MODULE))
{
    m_thread.setObjectName(QStringLiteral("Sounds"));
    m_worker.moveToThread(&m_thread);
    m_thread.start();
}

SoundThread::~SoundThread()
{
    // The channels and the output end on their own thread, after all asked of them.
    QMetaObject::invokeMethod(
        &m_worker,
        [this] {
            doAskedWork();
            m_channels.clear();
            m_output.reset();
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    theSoundThread = nullptr;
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

void SoundThread::ask(Work work)
{
    QMutexLocker lock(&m_askedLock);
    const bool wakeUp = m_asked.empty();
    m_asked.push_back(std::move(work));
    if (wakeUp)
        QMetaObject::invokeMethod(&m_worker, [this] { doAskedWork(); }, Qt::QueuedConnection);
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
        if (!m_loaded.contains(work.path) && output()) {
            m_loaded.insert(work.path);
            output()->load(work.path, WaveFile::read(work.path));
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
    std::unique_ptr<SoundChannel> &sounds = m_channels[number];
    if (!sounds && output())
        sounds = output()->createChannel();
    return sounds.get();
}

SoundOutput *SoundThread::output()
{
    if (!m_outputOpened) {
        m_outputOpened = true;
        QPluginLoader loader(m_modulePath);
        if (auto *module = qobject_cast<SoundModule *>(loader.instance()))
            m_output = module->open();
        else
            qWarning("No sounds: %s", qPrintable(loader.errorString()));
    }
    return m_output.get();
}
