#include "widgets/WhenFirstShown.h"

#include <QEvent>
#include <QWidget>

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
            deleteLater();
            m_action();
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
