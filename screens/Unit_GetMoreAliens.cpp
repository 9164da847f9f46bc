#include "screens/Unit_GetMoreAliens.h"

#include "platform/Dialogs.h"
#include "platform/Handler.h"
#include "platform/IntText.h"
#include "platform/SoundPlayer.h"
#include "progress/ProgressTexts.h"
#include "progress/Unit_Savegame.h"
#include "screens/HeaderBar.h"
#include "screens/Look.h"
#include "screens/ShopRow.h"
#include "screens/TotalsBar.h"
#include "screens/Unit_Home.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm5 *Form5 = nullptr;

namespace {

constexpr int StandardAlienPrice = 100;
constexpr int MutantStandardAlienPrice = 250;
constexpr int GiantAlienPrice = 500;
constexpr int MutantGiantAlienPrice = 1000;

const QString Title = QStringLiteral("Get More Aliens");
const QString HelpText = QStringLiteral("Choose how you would like to get more aliens.");
const QString NotEnoughCoins = QStringLiteral("You do not have enough coins to buy this alien");
const QString BuySound = QStringLiteral("buy.wav");
const QString BuyText = QStringLiteral("Buy");

} // namespace

TForm5::TForm5(QWidget *parent)
    : GameWindow(Placement::CentredOnDesktop, parent)
    , MediaPlayer1(new SoundPlayer(this))
{
    auto *header = new HeaderBar(Title, this);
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

    createRows();
    MediaPlayer1->setFileName(BuySound);
    connectHandlers();
}

void TForm5::createRows()
{
    const struct {
        QString picture;
        QString name;
        int price;
        QLabel **owned;
        QPushButton **buy;
        int y;
    } rows[] = {
        {QStringLiteral(":/pictures/alien_standard.svg"), QStringLiteral("Standard Alien"),
         StandardAlienPrice, &StandardAlien, &Button3, 104},
        {QStringLiteral(":/pictures/alien_mutant_standard.svg"), QStringLiteral("Mutant Standard Alien"),
         MutantStandardAlienPrice, &MutantStandardAlien, &Button4, 224},
        {QStringLiteral(":/pictures/alien_giant.svg"), QStringLiteral("Giant Alien"),
         GiantAlienPrice, &GiantAlien, &Button5, 344},
        {QStringLiteral(":/pictures/alien_mutant_giant.svg"), QStringLiteral("Mutant Giant Alien"),
         MutantGiantAlienPrice, &MutantGiantAlien, &Button6, 464},
    };
    for (const auto &row : rows) {
        auto *offer = new ShopRow(row.picture, BuyText, this);
        offer->move(0, row.y);
        offer->addText(row.name);
        offer->addText(CostText(row.price));
        *row.owned = offer->addText(OwnedText(0), Look::Green);
        *row.buy = offer->button();
    }
}

void TForm5::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, Handler(this, &TForm5::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Handler(this, &TForm5::Button2Click));
    connect(Button3, &QPushButton::clicked, this, Handler(this, &TForm5::Button3Click));
    connect(Button4, &QPushButton::clicked, this, Handler(this, &TForm5::Button4Click));
    connect(Button5, &QPushButton::clicked, this, Handler(this, &TForm5::Button5Click));
    connect(Button6, &QPushButton::clicked, this, Handler(this, &TForm5::Button6Click));
}

void TForm5::Button1Click()
{
    Leave();
    SaveProgress();
}

void TForm5::Button2Click()
{
    ShowMessage(HelpText);
}

void TForm5::Button3Click()
{
    BuyAlien(StandardAlienPrice, StandardAlien);
}

void TForm5::Button4Click()
{
    BuyAlien(MutantStandardAlienPrice, MutantStandardAlien);
}

void TForm5::Button5Click()
{
    BuyAlien(GiantAlienPrice, GiantAlien);
}

void TForm5::Button6Click()
{
    BuyAlien(MutantGiantAlienPrice, MutantGiantAlien);
}

void TForm5::BuyAlien(int price, QLabel *owned)
{
    // The home screen may have banked a game or served the other shop while
    // this one stayed open, so the purchase starts from its totals.
    RefreshTotals();

    const int coins = ValueOf(TotalCoins);
    if (coins < price) {
        ShowMessage(NotEnoughCoins);
        return;
    }
    // Every number is read before anything changes, so a damaged text stops
    // the purchase without taking a coin.
    const int aliens = ValueOf(TotalAliens);
    const int ownedCount = StrToInt(BeforeFirstBlank(owned->text()));

    MediaPlayer1->setFileName(BuySound);
    MediaPlayer1->play();

    ShowValue(TotalCoins, coins - price);
    Form1->TotalCoins->setText(TotalCoins->text());
    ShowValue(TotalAliens, SaturatingAdd(aliens, 1));
    Form1->TotalAliens->setText(TotalAliens->text());
    owned->setText(OwnedText(SaturatingAdd(ownedCount, 1)));
}

void TForm5::RefreshTotals()
{
    TotalCoins->setText(Form1->TotalCoins->text());
    TotalAliens->setText(Form1->TotalAliens->text());
}

void TForm5::FormClose()
{
    SaveProgress();
}
