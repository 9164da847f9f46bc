/*
 * Turns each request into a function queued to an object that lives on the sound thread, which
 * runs them in the order posted. The outputs and the module pointer are used on that thread while
 * it runs, so they need no lock; callers hold just a number. The first request that needs an
 * output loads the module and makes it.
 */
#include "platform/SoundThread.h"

#include "platform/SoundModule.h"
#include "platform/SoundOutput.h"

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

// While the application still stands: the audio system's last clean-up needs it.
void SoundThread::end()
{
    delete theSoundThread;
}

SoundThread::SoundThread()
    : m_modulePath(QCoreApplication::applicationDirPath() + QStringLiteral("/" ZEPHYRAND_SOUND_MODULE))
{
    m_thread.setObjectName(QStringLiteral("Sounds"));
    // Queued calls run on the thread of their receiver, so the worker must live there; this object
    // stays where it was made.
    m_worker.moveToThread(&m_thread);
    m_thread.start();
}

SoundThread::~SoundThread()
{
    // The outputs end on their own thread, after everything asked of them.
    QMetaObject::invokeMethod(&m_worker, [this] { m_outputs.clear(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    theSoundThread = nullptr;
}

int SoundThread::openOutput()
{
    // Numbers start at 1 and are not reused; nothing is made on the thread yet.
    return ++m_lastOutput;
}

void SoundThread::closeOutput(int output)
{
    post([this, output] { m_outputs.erase(output); });
}

void SoundThread::load(int output, const QString &absolutePath)
{
    post([this, output, absolutePath] {
        if (SoundOutput *sounds = this->output(output))
            sounds->load(absolutePath);
    });
}

void SoundThread::play(int output, const QString &absolutePath)
{
    post([this, output, absolutePath] {
        if (SoundOutput *sounds = this->output(output))
            sounds->play(absolutePath);
    });
}

void SoundThread::stop(int output)
{
    post([this, output] {
        if (SoundOutput *sounds = this->output(output))
            sounds->stop();
    });
}

void SoundThread::waitForWork()
{
    // Returns after earlier work because the queue keeps its order. Called on the sound thread
    // itself, it would deadlock.
    QMetaObject::invokeMethod(&m_worker, [] {}, Qt::BlockingQueuedConnection);
}

template <typename Work>
void SoundThread::post(Work work)
{
    QMetaObject::invokeMethod(&m_worker, std::move(work), Qt::QueuedConnection);
}

SoundOutput *SoundThread::output(int number)
{
    std::unique_ptr<SoundOutput> &sounds = m_outputs[number];
    if (!sounds && module())
        sounds = module()->createOutput();
    return sounds.get();
}

SoundModule *SoundThread::module()
{
    if (!m_moduleLoaded) {
        // Set before the attempt, so a failed load is neither repeated nor warned of again.
        m_moduleLoaded = true;
        QPluginLoader loader(m_modulePath);
        m_module = qobject_cast<SoundModule *>(loader.instance());
        if (!m_module)
            qWarning("No sounds: %s", qPrintable(loader.errorString()));
    }
    return m_module;
}
