#include "screens/FocusRing.h"

#include "screens/Look.h"
#include "widgets/Contrast.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>

FocusRing::FocusRing(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

QColor FocusRing::colour() const
{
    const QColor around = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::black);
    return ReadableOn(QApplication::palette().color(QPalette::Highlight), around, LeastContrast);
}

// The ring is a sibling drawn over the control, so it moves and is cut off
// with it where its page scrolls.
void FocusRing::follow(QWidget *now)
{
    if (m_ringed)
        m_ringed->removeEventFilter(this);
    m_ringed = (now && !now->isWindow()) ? now : nullptr;
    if (!m_ringed) {
        hide();
        return;
    }
    m_ringed->installEventFilter(this);
    setParent(m_ringed->parentWidget());
    fitAround();
}

void FocusRing::fitAround()
{
    if (!m_ringed || !m_ringed->isVisible()) {
        hide();
        return;
    }
    const int margin = LineWidth + Gap;
    // A control at the edge of its page has the ring on its own edge there.
    setGeometry(m_ringed->geometry().adjusted(-margin, -margin, margin, margin).intersected(parentWidget()->rect()));
    // Only the ring itself: the control under it repaints without it.
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(LineWidth, LineWidth, -LineWidth, -LineWidth))));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ringed) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            fitAround();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen line(colour(), LineWidth);
    line.setJoinStyle(Qt::MiterJoin);
    painter.setPen(line);
    painter.drawRect(QRectF(rect()).adjusted(LineWidth / 2.0, LineWidth / 2.0, -LineWidth / 2.0, -LineWidth / 2.0));
}
