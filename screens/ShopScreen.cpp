#include "screens/ShopScreen.h"

#include "windows/Dialogs.h"
#include "windows/Handler.h"
#include "sound/SoundPlayer.h"
#include "widgets/Announcer.h"
#include "progress/Unit_Savegame.h"
#include "screens/HeaderBar.h"
#include "screens/ProgressDisplay.h"
#include "screens/TotalsBar.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString BuySound = QStringLiteral("buy.wav");

} // namespace

ShopScreen::ShopScreen(Placement placement, const QString &title, const QString &helpText, QWidget *parent)
    : GameWindow(placement, parent)
    , MediaPlayer1(new SoundPlayer(this))
    , m_helpText(helpText)
    , m_layout(new QVBoxLayout(this))
    , m_news(new Announcer(this))
{
    //: A shop's window title and screen reader name; %1 is the shop's title.
    setAccessibleName(tr("Zephyrand – %1").arg(title));
    auto *header = new HeaderBar(title, this);
    Button1 = header->backButton();
    Button2 = header->helpButton();
    auto *totals = new TotalsBar(this);
    TotalCoins = totals->totalCoins();
    TotalAliens = totals->totalAliens();
    ShowProgressText(TotalCoins, Progress::TotalCoins);
    ShowProgressText(TotalAliens, Progress::TotalAliens);

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(header);
    m_layout->addWidget(totals);

    MediaPlayer1->setFileName(BuySound);
    ConnectHandler(Button1, &QPushButton::clicked, this, &ShopScreen::Button1Click);
    ConnectHandler(Button2, &QPushButton::clicked, this, &ShopScreen::Button2Click);
}

void ShopScreen::addOffers(QWidget *offers)
{
    auto *scroll = new QScrollArea;
    scroll->setWidget(offers);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from offer to offer, never to the area itself, which scrolls
    // to whichever button has the keyboard.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    offers->setAutoFillBackground(false);
    m_layout->addWidget(scroll, 1);
}

void ShopScreen::Button1Click()
{
    Leave();
    SaveProgress();
}

void ShopScreen::Button2Click()
{
    ShowMessage(m_helpText);
}

void ShopScreen::PlayBuySound()
{
    MediaPlayer1->setFileName(BuySound);
    MediaPlayer1->play();
}

void ShopScreen::AnnounceTotals()
{
    // Each total as the bar shows it, after its caption (the total's description).
    QStringList totals;
    for (const QLabel *total : {TotalCoins, TotalAliens})
        //: A total as a screen reader speaks it: %1 its caption without the colon, %2 the number.
        totals << tr("%1: %2").arg(total->accessibleDescription(), total->text());
    m_news->announce(totals.join(tr(", ", "between the totals spoken")));
}

void ShopScreen::FormClose()
{
    SaveProgress();
}
