#pragma once

#include "windows/GameWindow.h"
#include "progress/EarthPulses.h"

class ClickablePicture;
class Picture;
class QLabel;
class QPushButton;
class QTimer;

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
    ClickablePicture *Image3;
    Picture *TapImage;
    // Steps the Earth's pulses, one step a frame while any is running.
    QTimer *Timer1;

    // Moves this visit's coins into the player's total.
    void BankVisit();

    void Button1Click();
    void Button2Click();
    void Image3Click();
    void Image3DblClick();
    void Timer1Timer();

protected:
    void FormClose() override;

private:
    void connectHandlers();
    void pulseEarth();
    // The Earth at its present size, centred on the galaxy.
    void placeEarth();

    EarthPulses m_pulses;
};

extern TForm4 *Form4;
