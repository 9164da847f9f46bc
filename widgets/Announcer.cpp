#include "widgets/Announcer.h"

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
    , m_notification(new QWidget(this))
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
    // A notification is spoken when it appears: named first, then shown anew.
    m_notification->setAccessibleName(news);
    QAccessibleEvent shown(m_notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString SpeltOut(const QString &letters)
{
    QStringList spoken;
    for (const QChar letter : letters)
        spoken << (letter.isUpper() ? QStringLiteral("capital ") + letter : QString(letter));
    return spoken.join(QStringLiteral(", "));
}
