#include "screens/TotalsBar.h"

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

TotalsBar::TotalsBar(QWidget *parent)
    : QWidget(parent)
    , m_totalCoins(barLabel(QStringLiteral("0"), Look::Green))
    , m_totalAliens(barLabel(QStringLiteral("0"), Look::Green))
{
    setPalette(Look::DesktopPalette());
    setAutoFillBackground(true);
    setFixedHeight(Height);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(barLabel(QStringLiteral("Total Coins:")));
    layout->addWidget(m_totalCoins);
    layout->addStretch(1);
    layout->addWidget(barLabel(QStringLiteral("Total Aliens:")));
    layout->addWidget(m_totalAliens);
}
