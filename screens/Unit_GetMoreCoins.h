#pragma once

#include "platform/GameWindow.h"

class QLabel;
class QPushButton;
class SoundPlayer;

// The price of the next tapping power level: twice the present level.
int UpgradePrice(int level);

// The coin shop: the tapping game and its upgrades, the studio's two social
// pages with a one-time bonus each, and an offer that is not open yet.
class TForm3 : public GameWindow
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

    // Coins per tap, tapping power level and the price of the next level,
    // worked out from the shop's texts whenever the shop is opened.
    int Cpt = 1;
    int Tpl = 1;
    int Tpuc = 2;

    QPushButton *Button1;
    QPushButton *Button2;
    QLabel *TotalCoins;
    QLabel *TotalAliens;
    QLabel *Coins_per_tap;
    QLabel *TappingPowerLevel;
    QLabel *TappingPowerUpgradeCost;
    QPushButton *Button3;
    QPushButton *Button7;
    QPushButton *FacebookButton;
    QPushButton *TwitterButton;
    QPushButton *Button6;
    SoundPlayer *MediaPlayer1;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button7Click();
    void FacebookButtonClick();
    void TwitterButtonClick();
    void Button6Click();

    // Copies the player's totals from the home screen into this shop.
    void RefreshTotals();

protected:
    void FormClose() override;

private:
    QWidget *createOffers();
    void connectHandlers();

    // Takes the totals from the home screen, which may have changed them
    // since the shop was opened.
    // Changes this shop's total coins and the player's total with it.
    void addToTotalCoins(int amount);
    void raiseTappingPower();
    void claimSocialBonus(const QString &page, QPushButton *button);
};

extern TForm3 *Form3;
