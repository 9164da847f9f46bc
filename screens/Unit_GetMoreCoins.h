#pragma once

#include "progress/Progress.h"
#include "screens/ShopScreen.h"

// The coin shop: the tapping game and its upgrades, the studio's two social
// pages with a one-time bonus each, and an offer that is not open yet.
class TForm3 : public ShopScreen
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

    // Coins per tap, tapping power level and the price of the next level,
    // worked out from the player's progress whenever the shop is opened.
    int Cpt = 1;
    int Tpl = 1;
    int Tpuc = 2;

    QLabel *Coins_per_tap;
    QLabel *TappingPowerLevel;
    QLabel *TappingPowerUpgradeCost;
    QPushButton *Button3;
    QPushButton *Button7;
    QPushButton *FacebookButton;
    QPushButton *TwitterButton;
    QPushButton *Button6;

    void Button3Click();
    void Button7Click();
    void FacebookButtonClick();
    void TwitterButtonClick();
    void Button6Click();

    // As the shop opens: the coins per tap (their text rewritten in its
    // usual form), the level and the price of the next one.
    void DeriveTappingFields();

private:
    QWidget *createOffers();
    void connectHandlers();
    void readTappingLevel();
    void claimSocialBonus(const QString &page, Progress::Value bonus);
};

extern TForm3 *Form3;
