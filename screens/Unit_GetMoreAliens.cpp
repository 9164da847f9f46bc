#include "screens/Unit_GetMoreAliens.h"

#include "platform/Handler.h"
#include "platform/SoundPlayer.h"
#include "progress/Unit_Savegame.h"
#include "screens/HeaderBar.h"
#include "screens/Look.h"
#include "screens/ShopRow.h"
#include "screens/TotalsBar.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *parent)
    : GameWindow(Placement::CentredOnDesktop, parent)
    , MediaPlayer1(new SoundPlayer(this))
{
    auto *header = new HeaderBar(QStringLiteral("Get More Aliens"), this);
    Button1 = header->backButton();
    Button2 = header->helpButton();
    auto *totals = new TotalsBar(this);
    TotalCoins = totals->totalCoins();
    TotalAliens = totals->totalAliens();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(totals);
    layout->addStretch(1);

    const struct { QString picture; QString name; QString price; QLabel **owned; QPushButton **buy; int y; } rows[] = {
        {QStringLiteral(":/pictures/alien_standard.svg"), QStringLiteral("Standard Alien"),
         QStringLiteral("100 coins"), &StandardAlien, &Button3, 104},
        {QStringLiteral(":/pictures/alien_mutant_standard.svg"), QStringLiteral("Mutant Standard Alien"),
         QStringLiteral("250 coins"), &MutantStandardAlien, &Button4, 224},
        {QStringLiteral(":/pictures/alien_giant.svg"), QStringLiteral("Giant Alien"),
         QStringLiteral("500 coins"), &GiantAlien, &Button5, 344},
        {QStringLiteral(":/pictures/alien_mutant_giant.svg"), QStringLiteral("Mutant Giant Alien"),
         QStringLiteral("1000 coins"), &MutantGiantAlien, &Button6, 464},
    };
    for (const auto &row : rows) {
        auto *offer = new ShopRow(row.picture, QStringLiteral("Buy"), this);
        offer->move(0, row.y);
        offer->addText(row.name);
        offer->addText(row.price);
        *row.owned = offer->addText(QStringLiteral("0 owned"), Look::Green);
        *row.buy = offer->button();
    }

    MediaPlayer1->setFileName(QStringLiteral("buy.wav"));
    connectHandlers();
}

void TForm5::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, Handler(this, &TForm5::Button1Click));
}

void TForm5::Button1Click()
{
    Leave();
    SaveProgress();
}

void TForm5::FormClose()
{
    SaveProgress();
}
