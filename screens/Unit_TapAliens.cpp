#include "screens/Unit_TapAliens.h"

#include "platform/Handler.h"
#include "platform/Picture.h"
#include "progress/ProgressTexts.h"
#include "progress/Unit_Savegame.h"
#include "screens/HeaderBar.h"
#include "screens/Look.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"

#include <QLabel>
#include <QPushButton>

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *parent)
    : GameWindow(Placement::CentredOverMainWindow, parent)
    , Coins(new QLabel(QStringLiteral("0")))
{
    Coins->setAlignment(Qt::AlignCenter);
    Look::SetFont(Coins, 24, Look::Bold);
    Look::SetTextColour(Coins, Look::Green);
    auto *header = new HeaderBar(Coins, this);
    header->setGeometry(0, 0, GameWindow::ClientSize.width(), HeaderBar::Height);
    Button1 = header->backButton();
    Button2 = header->helpButton();

    Image3 = new Picture(QStringLiteral(":/pictures/galaxy.svg"), this);
    Image3->setGeometry(0, HeaderBar::Height, 522, 525);
    TapImage = new Picture(QStringLiteral(":/pictures/earth.svg"), Image3);
    TapImage->setGeometry((522 - 300) / 2, (525 - 300) / 2, 300, 300);
    TapImage->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(Button1, &QPushButton::clicked, this, Handler(this, &TForm4::Button1Click));
}

void TForm4::BankVisit()
{
    AddToValue(Form1->TotalCoins, ValueOf(Coins));
    Form3->TotalCoins->setText(Form1->TotalCoins->text());
}

void TForm4::Button1Click()
{
    Leave();
    BankVisit();
    SaveProgress();
}

void TForm4::FormClose()
{
    BankVisit();
    SaveProgress();
}
