#include "widgets/Announcer.h"

#include "base/AfterRepaints.h"

#include <QAccessibleWidget>
#include <QStringList>

namespace {

bool isAnnouncer(const QObject *object)
{
    return object && object->metaObject() == &Announcer::staticMetaObject;
}

// The announcer is a status line and its one child the notification in it.
QAccessibleInterface *accessibleAnnouncer(const QString &, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (isAnnouncer(widget))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (isAnnouncer(widget->parent()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(accessibleAnnouncer), true);
    Q_UNUSED(accessible);
    // Nothing to see or to click: no size, behind every other child.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    lower();
}

void Announcer::announce(const QString &news)
{
    // Told once the screen's repaints are on the screen: a notification's
    // making and showing took ten times the rest of a wrong letter's
    // keystroke (150 µs), which the letter's own repaint waited for.
    AfterRepaints(this, [this, news] { tell(news); });
}

void Announcer::tell(const QString &news)
{
    // Each piece of news is a notification of its own, named before it
    // appears: a screen reader that has fallen behind reads each with its
    // own words, and one still unread when the next comes is gone, so only
    // the latest is heard.
    delete m_notification;
    m_notification = new QWidget(this);
    m_notification->setAccessibleName(news);
    // It appears once; hidden again at once, it does not appear anew, old
    // news, when the screen is shown again.
    m_notification->show();
    m_notification->hide();
    emit announced(news);
}

QString SpeltOut(const QString &letters)
{
    QStringList spoken;
    for (const QChar letter : letters)
        //: A capital letter as a screen reader spells it: %1 is the letter.
        spoken << (letter.isUpper() ? Announcer::tr("capital %1").arg(letter) : QString(letter));
    return spoken.join(Announcer::tr(", ", "between the letters spelt"));
}
