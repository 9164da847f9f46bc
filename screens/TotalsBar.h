#pragma once

#include <QWidget>

class QLabel;

// The shops' bar under the header: their copies of the player's total coins
// at the left and total aliens at the right.
class TotalsBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 41;

    explicit TotalsBar(QWidget *parent = nullptr);

    QLabel *totalCoins() const { return m_totalCoins; }
    QLabel *totalAliens() const { return m_totalAliens; }

private:
    QLabel *m_totalCoins;
    QLabel *m_totalAliens;
};
