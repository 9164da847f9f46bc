/*
 * Turns mouse and key events on a picture into clicked() and doubleClicked(). Keys go through
 * m_repeats, which lets a held key click once; the mouse goes through m_primaryPressed, set by a
 * press and spent by the release. A screen reader's press action emits the same clicked(), so
 * whoever is connected to it gets all three ways of clicking alike.
 */
#include "widgets/ClickablePicture.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The keys that tap the picture while it has the focus.
constexpr std::initializer_list<int> TapKeys = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select};

class AccessiblePicture : public QAccessibleWidget
{
public:
    explicit AccessiblePicture(ClickablePicture *picture)
        : QAccessibleWidget(picture, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            emit static_cast<ClickablePicture *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt calls the factory with the class name of an object and then of its base classes, so
// subclasses of ClickablePicture are matched too. Null leaves the object to other factories.
QAccessibleInterface *accessiblePicture(const QString &className, QObject *object)
{
    if (className == QLatin1String(ClickablePicture::staticMetaObject.className()) && object->isWidgetType())
        return new AccessiblePicture(static_cast<ClickablePicture *>(object));
    return nullptr;
}

} // namespace

ClickablePicture::ClickablePicture(const QString &resource, QWidget *parent)
    : Picture(resource, parent)
{
    keepRendering();
    // A static's initialiser runs once, so the factory is installed with the first picture and not
    // again for later ones.
    static const bool accessible = (QAccessible::installFactory(accessiblePicture), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickablePicture::keyPressEvent(QKeyEvent *event)
{
    if (!m_repeats.takePress(event, TapKeys, [this] { emit clicked(); }))
        Picture::keyPressEvent(event);
}

void ClickablePicture::keyReleaseEvent(QKeyEvent *event)
{
    if (!m_repeats.takeRelease(event, TapKeys))
        Picture::keyReleaseEvent(event);
}

void ClickablePicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_primaryPressed = true;
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_primaryPressed)
        return;
    m_primaryPressed = false;
    // A press taken off the picture before letting go is no click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickablePicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this in place of the second press. Its default handler would call
    // mousePressEvent(), which would set the flag and make the next release a second click.
    if (event->button() == Qt::LeftButton)
        m_primaryPressed = false;
    emit doubleClicked();
}
