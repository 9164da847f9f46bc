#include "screens/Unit_GetMoreCoins.h"

#include "platform/Handler.h"
#include "platform/SoundPlayer.h"
#include "progress/Unit_Savegame.h"
#include "screens/HeaderBar.h"
#include "screens/Look.h"
#include "screens/ShopRow.h"
#include "screens/TotalsBar.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TForm3 *Form3 = nullptr;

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

    MediaPlayer1->setFileName(QStringLiteral("buy.wav"));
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
    TappingPowerUpgradeCost = upgrade->addText(QStringLiteral("2 coins"));
    Button7 = upgrade->button();

    ShopRow *facebook = addOffer(QStringLiteral("facebook_page.svg"), QStringLiteral("GO"), 256);
    facebook->addText(QStringLiteral("Like us on Facebook"));
    facebook->addText(QStringLiteral("1000 coins"));
    FacebookButton = facebook->button();

    ShopRow *twitter = addOffer(QStringLiteral("twitter_page.svg"), QStringLiteral("GO"), 376);
    twitter->addText(QStringLiteral("Follow us on Twitter"));
    twitter->addText(QStringLiteral("1000 coins"));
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
}

void TForm3::Button1Click()
{
    Leave();
    SaveProgress();
}

void TForm3::FormClose()
{
    SaveProgress();
}
