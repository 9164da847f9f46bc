/*
 * Sets up the two-count bar with coins left, aliens right, both green.
 */
#include "screens/TotalsBar.h"

#include "screens/Look.h"

TotalsBar::TotalsBar(QWidget *parent)
    : CountsBar({tr("Total Coins:"), Look::Green},
                {tr("Total Aliens:"), Look::Green}, parent)
{
}
