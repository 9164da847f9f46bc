/*
 * Paints a checkable button as a rounded track with a round knob, taking every measure from the
 * widget's current size and the colours from its palette, apart from the enabled knob's white.
 */
#include "widgets/ToggleSwitch.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : PressedByEnter(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize ToggleSwitch::sizeHint() const
{
    return {64, 32};
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    const QColor on = palette().color(QPalette::Highlight);
    const QColor off = palette().color(QPalette::Mid);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? on : off);
    painter.drawRoundedRect(track, radius, radius);

    const qreal knobSize = track.height() - 4;
    // The knob keeps a gap of 2 inside the track. At 64 by 32 the track spans 1 to 63 and the knob
    // is 26 wide, so its left edge is at 3 when off and 35 when on.
    const qreal knobX = isChecked() ? track.right() - 2 - knobSize : track.left() + 2;
    painter.setBrush(isEnabled() ? Qt::white : palette().color(QPalette::Window));
    painter.drawEllipse(QRectF(knobX, track.top() + 2, knobSize, knobSize));

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
