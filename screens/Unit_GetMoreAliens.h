/*
 * Declares a shop window whose buttons and owned counts pair up by alien kind; the pointers are
 * set while the constructor runs, and every click ends in BuyAlien.
 */
#pragma once

#include "progress/GameRules.h"
#include "screens/ShopScreen.h"

// The alien shop, where coins buy aliens for the player's collection.
class TForm5 : public ShopScreen
{
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);

    QLabel *StandardAlien;
    QLabel *MutantStandardAlien;
    QLabel *GiantAlien;
    QLabel *MutantGiantAlien;
    // Button3 to Button6 buy, in this order, Standard, MutantStandard, Giant and MutantGiant.
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button6;

    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

private:
    QWidget *createRows();
    void connectHandlers();
    void BuyAlien(AlienKind kind);
};

extern TForm5 *Form5;
