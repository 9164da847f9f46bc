#pragma once

#include "screens/CountsBar.h"

// The shops' bar: their copies of the player's total coins at the left and
// total aliens at the right.
class TotalsBar : public CountsBar
{
    Q_OBJECT

public:
    explicit TotalsBar(QWidget *parent = nullptr);

    QLabel *totalCoins() const { return leftCount(); }
    QLabel *totalAliens() const { return rightCount(); }
};
