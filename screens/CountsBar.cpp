#include "screens/CountsBar.h"

#include "screens/Look.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

QLabel *barLabel(const QString &text, const QColor &colour = QColor())
{
    auto *label = new QLabel(text);
    Look::SetFont(label, 18, Look::Bold);
    if (colour.isValid())
        Look::SetTextColour(label, colour);
    return label;
}

} // namespace

CountsBar::CountsBar(const Count &left, const Count &right, QWidget *parent)
    : QWidget(parent)
    , m_left(barLabel(QStringLiteral("0"), left.colour))
    , m_right(barLabel(QStringLiteral("0"), right.colour))
{
    Look::SetDesktopLook(this);
    setFixedHeight(Height);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(barLabel(left.caption));
    layout->addWidget(m_left);
    layout->addStretch(1);
    layout->addWidget(barLabel(right.caption));
    layout->addWidget(m_right);
}
