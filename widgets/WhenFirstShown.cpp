/*
 * Each function hangs a one-shot event filter, made a child of the widget so that it dies with it.
 * One waits for Show on the widget and runs the action inside that event's delivery; the other
 * waits for Expose on the QWindow behind the widget and passes the action to AfterRepaints.
 */
#include "widgets/WhenFirstShown.h"

#include "base/AfterRepaints.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

class FirstShowing : public QObject
{
public:
    FirstShowing(QWidget *widget, std::function<void()> action)
        : QObject(widget)
        , m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // Deletion waits for the event loop, since this object's own function is still running
            // and m_action is yet to be called.
            deleteLater();
            m_action();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

// Qt paints a window as it is first exposed, before anything else
// the exposure brings.
class FirstExposure : public QObject
{
public:
    FirstExposure(QWidget *window, std::function<void()> action)
        : QObject(window)
        , m_action(std::move(action))
    {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt also sends Expose when a window stops being exposed, so the event alone proves
        // nothing.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            AfterRepaints(parent(), std::move(m_action));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void WhenFirstShown(QWidget *widget, std::function<void()> action)
{
    new FirstShowing(widget, std::move(action));
}

void WhenFirstOnScreen(QWidget *window, std::function<void()> action)
{
    // Asking for the id creates the native window; before that windowHandle() can be null, here
    // and in FirstExposure's constructor.
    window->winId();
    if (window->windowHandle()->isExposed())
        AfterRepaints(window, std::move(action));
    else
        new FirstExposure(window, std::move(action));
}
