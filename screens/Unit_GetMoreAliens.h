#pragma once

#include "platform/GameWindow.h"

class QLabel;
class QPushButton;
class SoundPlayer;

// The alien shop, where coins buy aliens for the player's collection.
class TForm5 : public GameWindow
{
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);

    QPushButton *Button1;
    QPushButton *Button2;
    QLabel *TotalCoins;
    QLabel *TotalAliens;
    QLabel *StandardAlien;
    QLabel *MutantStandardAlien;
    QLabel *GiantAlien;
    QLabel *MutantGiantAlien;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button6;
    SoundPlayer *MediaPlayer1;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    // Copies the player's totals from the home screen into this shop.
    void RefreshTotals();

protected:
    void FormClose() override;

private:
    void createRows();
    void connectHandlers();
    void BuyAlien(int price, QLabel *owned);
};

extern TForm5 *Form5;
