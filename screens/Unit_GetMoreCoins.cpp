#include "screens/Unit_GetMoreCoins.h"

#include "platform/Dialogs.h"
#include "platform/Handler.h"
#include "platform/IntText.h"
#include "platform/SoundPlayer.h"
#include "progress/ProgressTexts.h"
#include "progress/Unit_Savegame.h"
#include "screens/HeaderBar.h"
#include "screens/Look.h"
#include "screens/ShopRow.h"
#include "screens/TPlatformMix.h"
#include "screens/TotalsBar.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_TapAliens.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TForm3 *Form3 = nullptr;

namespace {

const QString HelpText = QStringLiteral("Choose how you would like to earn extra coins.");
const QString NotEnoughCoins = QStringLiteral("You do not have enough coins to buy this upgrade");
const QString ComingSoon = QStringLiteral("Coming Soon!");
const QString BuySound = QStringLiteral("buy.wav");
const QString FacebookPage = QStringLiteral(ZEPHYRAND_FACEBOOK_PAGE);
const QString TwitterPage = QStringLiteral(ZEPHYRAND_TWITTER_PAGE);

// Each social page pays this once.
constexpr int SocialBonus = 1000;
// The next tapping power level costs this many times the present level.
constexpr int UpgradePriceFactor = 2;

} // namespace

int UpgradePrice(int level)
{
    return SaturatingMultiply(UpgradePriceFactor, level);
}

TForm3::TForm3(QWidget *parent)
    : GameWindow(Placement::CentredOverMainWindow, parent)
    , MediaPlayer1(new SoundPlayer(this))
{
    auto *header = new HeaderBar(QStringLiteral("Get More Coins"), this);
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
    layout->addWidget(createOffers(), 1);

    MediaPlayer1->setFileName(BuySound);
    connectHandlers();
}

QWidget *TForm3::createOffers()
{
    auto *offers = new QWidget;
    offers->setFixedSize(GameWindow::ClientSize.width() - 20, 499 + ShopRow::Height);
    const auto addOffer = [offers](const QString &picture, const QString &button, int y) {
        auto *row = new ShopRow(QStringLiteral(":/pictures/") + picture, button, offers);
        row->move(0, y);
        return row;
    };

    ShopRow *tapping = addOffer(QStringLiteral("badge_tapping.svg"), QStringLiteral("GO"), 16);
    tapping->addText(QStringLiteral("Earn by tapping Earth"));
    Coins_per_tap = tapping->addText(QStringLiteral("1 coin per tap"));
    Button3 = tapping->button();

    ShopRow *upgrade = addOffer(QStringLiteral("badge_upgrade.svg"), QStringLiteral("Upgrade"), 136);
    upgrade->addText(QStringLiteral("Upgrade Tapping Power"));
    TappingPowerLevel = upgrade->addText(QStringLiteral("Level 1"), Look::Turquoise);
    TappingPowerUpgradeCost = upgrade->addText(CostText(UpgradePrice(Tpl)));
    Button7 = upgrade->button();

    ShopRow *facebook = addOffer(QStringLiteral("facebook_page.svg"), QStringLiteral("GO"), 256);
    facebook->addText(QStringLiteral("Like us on Facebook"));
    facebook->addText(CostText(SocialBonus));
    FacebookButton = facebook->button();

    ShopRow *twitter = addOffer(QStringLiteral("twitter_page.svg"), QStringLiteral("GO"), 376);
    twitter->addText(QStringLiteral("Follow us on Twitter"));
    twitter->addText(CostText(SocialBonus));
    TwitterButton = twitter->button();

    ShopRow *buyMore = addOffer(QStringLiteral("dollar_coin.svg"), QStringLiteral("Buy"), 499);
    buyMore->addText(QStringLiteral("Buy more"));
    buyMore->addText(QStringLiteral("10000 coins = $5"));
    Button6 = buyMore->button();

    auto *scroll = new QScrollArea;
    scroll->setWidget(offers);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    offers->setAutoFillBackground(false);
    return scroll;
}

void TForm3::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, Handler(this, &TForm3::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Handler(this, &TForm3::Button2Click));
    connect(Button3, &QPushButton::clicked, this, Handler(this, &TForm3::Button3Click));
    connect(Button7, &QPushButton::clicked, this, Handler(this, &TForm3::Button7Click));
    connect(FacebookButton, &QPushButton::clicked, this, Handler(this, &TForm3::FacebookButtonClick));
    connect(TwitterButton, &QPushButton::clicked, this, Handler(this, &TForm3::TwitterButtonClick));
    connect(Button6, &QPushButton::clicked, this, Handler(this, &TForm3::Button6Click));
}

void TForm3::Button1Click()
{
    Leave();
    SaveProgress();
}

void TForm3::Button2Click()
{
    ShowMessage(HelpText);
}

void TForm3::Button3Click()
{
    // A visit still on screen keeps its unbanked coins; only a new one starts at 0.
    if (!Form4->isVisible())
        ShowValue(Form4->Coins, 0);
    Form4->Open();
    SaveProgress();
}

void TForm3::Button7Click()
{
    RefreshTotals();
    if (ValueOf(TotalCoins) < Tpuc) {
        ShowMessage(NotEnoughCoins);
        return;
    }
    MediaPlayer1->setFileName(BuySound);
    MediaPlayer1->play();
    addToTotalCoins(-Tpuc);
    raiseTappingPower();
}

void TForm3::FacebookButtonClick()
{
    claimSocialBonus(FacebookPage, FacebookButton);
}

void TForm3::TwitterButtonClick()
{
    claimSocialBonus(TwitterPage, TwitterButton);
}

void TForm3::Button6Click()
{
    ShowMessage(ComingSoon);
}

void TForm3::FormClose()
{
    SaveProgress();
}

void TForm3::RefreshTotals()
{
    TotalCoins->setText(Form1->TotalCoins->text());
    TotalAliens->setText(Form1->TotalAliens->text());
}

void TForm3::addToTotalCoins(int amount)
{
    AddToValue(TotalCoins, amount);
    Form1->TotalCoins->setText(TotalCoins->text());
}

void TForm3::raiseTappingPower()
{
    Tpl = SaturatingAdd(Tpl, 1);
    TappingPowerLevel->setText(LevelText(IntToStr(Tpl)));
    Tpuc = UpgradePrice(Tpl);
    TappingPowerUpgradeCost->setText(CostText(Tpuc));
    Cpt = SaturatingAdd(Cpt, 1);
    Coins_per_tap->setText(CoinsPerTapPluralText(Cpt));
}

void TForm3::claimSocialBonus(const QString &page, QPushButton *button)
{
    // The bonus goes with the click, whether or not the page opened.
    TPlatformMix::FMXShellExecute(page);
    RefreshTotals();
    addToTotalCoins(SocialBonus);
    button->setEnabled(false);
    SaveProgress();
}
