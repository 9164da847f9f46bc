#include "widgets/ClickablePicture.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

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
    static const bool accessible = (QAccessible::installFactory(accessiblePicture), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickablePicture::keyPressEvent(QKeyEvent *event)
{
    if (!tapsOnPress(event)) {
        Picture::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!m_repeats.isRepeat(event))
        emit clicked();
}

void ClickablePicture::keyReleaseEvent(QKeyEvent *event)
{
    if (!tapsOnPress(event)) {
        Picture::keyReleaseEvent(event);
        return;
    }
    event->accept();
    m_repeats.released(event);
}

bool ClickablePicture::tapsOnPress(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return true;
    default:
        return false;
    }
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
    if (event->button() == Qt::LeftButton)
        m_primaryPressed = false;
    emit doubleClicked();
}
