/*
 * Wraps each piece of work in a custom event and posts it to one shared receiver, which runs it
 * when the event loop delivers it.
 */
#include "base/AfterRepaints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

#include <utility>

namespace {

class WorkEvent : public QEvent
{
public:
    static QEvent::Type type()
    {
        // Registered once, so the posted events and the receiver's check agree on the number.
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }

    WorkEvent(QObject *context, std::function<void()> work)
        : QEvent(type())
        , m_context(context)
        , m_work(std::move(work))
    {
    }

    void run() const
    {
        // Null once the context is destroyed; the work is then dropped.
        if (m_context)
            m_work();
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_work;
};

// Receives the work on the application's thread; goes with the game, or else
// with the application.
class WorkRunner : public QObject
{
public:
    using QObject::QObject;

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() == WorkEvent::type())
            static_cast<WorkEvent *>(event)->run();
    }
};

// Clears itself when the application deletes its child, so no dangling receiver is reused.
QPointer<WorkRunner> runner;

} // namespace

void AfterRepaints(QObject *context, std::function<void()> work)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        work();
        return;
    }
    if (!runner)
        runner = new WorkRunner(application);
    // Qt::LowEventPriority is -1, so this posts at -2, behind repaints.
    QCoreApplication::postEvent(runner, new WorkEvent(context, std::move(work)), Qt::LowEventPriority - 1);
}

void EndWorkAfterRepaints()
{
    // Destroying a QObject also discards the events still posted to it.
    delete runner.data();
}
