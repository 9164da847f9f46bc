#pragma once

#include "windows/GameWindow.h"

class Announcer;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SoundPlayer;

// What both shops share: the header with "<<" and the help button, the
// player's totals under it, the buy sound, and a save whenever the player
// leaves the shop or closes its window.
class ShopScreen : public GameWindow
{
    Q_OBJECT

public:
    QPushButton *Button1;
    QPushButton *Button2;
    QLabel *TotalCoins;
    QLabel *TotalAliens;
    SoundPlayer *MediaPlayer1;

    void Button1Click();
    void Button2Click();

protected:
    ShopScreen(Placement placement, const QString &title, const QString &helpText, QWidget *parent);

    // The shop's page, under the header and the totals.
    QVBoxLayout *pageLayout() const { return m_layout; }
    // Puts the offers on the page, scrolled where the window is too small to
    // show them all (a small screen, a large scale): every row can be reached.
    void addOffers(QWidget *offers);
    // Throws "File not found" when the sound has gone, before anything is bought.
    void PlayBuySound();
    // Tells a screen reader the totals after a purchase.
    void AnnounceTotals();

    void FormClose() override;

private:
    QString m_helpText;
    QVBoxLayout *m_layout;
    Announcer *m_news;
};
