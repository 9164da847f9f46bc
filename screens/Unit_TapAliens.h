#pragma once

#include "platform/GameWindow.h"

class Picture;
class QLabel;
class QPushButton;

// The tapping game: every click on the galaxy earns the coins per tap and
// makes the Earth pulse; the coins are banked when the player leaves.
class TForm4 : public GameWindow
{
    Q_OBJECT

public:
    explicit TForm4(QWidget *parent = nullptr);

    QPushButton *Button1;
    QPushButton *Button2;
    QLabel *Coins;
    Picture *Image3;
    Picture *TapImage;

    // Adds this visit's coins to the player's total and to the coin shop's copy.
    void BankVisit();

    void Button1Click();

protected:
    void FormClose() override;
};

extern TForm4 *Form4;
