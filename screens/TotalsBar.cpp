#include "screens/TotalsBar.h"

#include "screens/Look.h"

TotalsBar::TotalsBar(QWidget *parent)
    : CountsBar({QStringLiteral("Total Coins:"), Look::Green},
                {QStringLiteral("Total Aliens:"), Look::Green}, parent)
{
}
