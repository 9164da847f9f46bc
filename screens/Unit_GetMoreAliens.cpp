/*
 * Sells aliens for coins, one per click, from a page of four rows. The constructor builds the
 * rows, which sets the label and button pointers, and only then connects the buttons. Each click
 * handler just names its kind; BuyAlien does the check, the purchase and the announcement. The
 * counts of aliens owned are tied to GameProgress values, so the handlers change progress and
 * leave the labels alone.
 */
#include "screens/Unit_GetMoreAliens.h"

#include "windows/Dialogs.h"
#include "windows/Handler.h"
#include "progress/Progress.h"
#include "progress/ProgressTexts.h"
#include "screens/CountsBar.h"
#include "screens/HeaderBar.h"
#include "screens/Look.h"
#include "screens/ProgressDisplay.h"
#include "screens/ShopRow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm5 *Form5 = nullptr;

namespace {

// A function and not a constant, like the texts below: tr() then looks the text up when it is
// needed, not during static initialisation, before a translator can be installed.
QString Title()
{
    return TForm5::tr("Get More Aliens");
}

QString HelpText()
{
    return TForm5::tr("Choose how you would like to get more aliens.");
}

QString NotEnoughCoins()
{
    return TForm5::tr("You do not have enough coins to buy this alien");
}

QString BuyText()
{
    return TForm5::tr("Buy", "a button that buys one alien");
}

} // namespace

TForm5::TForm5(QWidget *parent)
    : ShopScreen(Placement::CentredOnDesktop, Title(), HelpText(), parent)
{
    addOffers(createRows());
    connectHandlers();
}

QWidget *TForm5::createRows()
{
    // The rows' places are the window's; the page starts under the bars.
    constexpr int pageTop = HeaderBar::Height + CountsBar::Height;
    auto *offers = new QWidget;
    offers->setFixedSize(GameWindow::ClientSize.width() - 20, GameWindow::ClientSize.height() - pageTop);
    // Ties each kind to the form's own label and button members, passed by address so that the
    // loop can set them. Another kind needs a line here, its two members and a click handler.
    const struct {
        AlienKind kind;
        QString picture;
        QLabel **owned;
        QPushButton **buy;
        int y;
    } rows[] = {
        {AlienKind::Standard, QStringLiteral(":/pictures/alien_standard.svg"), &StandardAlien, &Button3, 104},
        {AlienKind::MutantStandard, QStringLiteral(":/pictures/alien_mutant_standard.svg"), &MutantStandardAlien, &Button4, 224},
        {AlienKind::Giant, QStringLiteral(":/pictures/alien_giant.svg"), &GiantAlien, &Button5, 344},
        {AlienKind::MutantGiant, QStringLiteral(":/pictures/alien_mutant_giant.svg"), &MutantGiantAlien, &Button6, 464},
    };
    for (const auto &row : rows) {
        const AlienRule &alien = RuleOf(row.kind);
        auto *offer = new ShopRow(row.picture, BuyText(), offers);
        // The table's y counts from the window's top but the row is placed within the page, so
        // pageTop comes off; the rows stay 120 apart.
        offer->move(0, row.y - pageTop);
        offer->addText(ShownName(alien));
        offer->addText(CostText(alien.price));
        //: A buy button's name for screen readers; %1 is the alien's name.
        offer->setButtonName(tr("Buy %1").arg(ShownName(alien)), CostText(alien.price));
        *row.owned = offer->addText(QString(), Look::OnPage(Look::Green));
        ShowProgressText(*row.owned, Progress::OwnedValue(row.kind));
        *row.buy = offer->button();
    }
    return offers;
}

void TForm5::connectHandlers()
{
    ConnectHandler(Button3, &QPushButton::clicked, this, &TForm5::Button3Click);
    ConnectHandler(Button4, &QPushButton::clicked, this, &TForm5::Button4Click);
    ConnectHandler(Button5, &QPushButton::clicked, this, &TForm5::Button5Click);
    ConnectHandler(Button6, &QPushButton::clicked, this, &TForm5::Button6Click);
}

void TForm5::Button3Click()
{
    BuyAlien(AlienKind::Standard);
}

void TForm5::Button4Click()
{
    BuyAlien(AlienKind::MutantStandard);
}

void TForm5::Button5Click()
{
    BuyAlien(AlienKind::Giant);
}

void TForm5::Button6Click()
{
    BuyAlien(AlienKind::MutantGiant);
}

void TForm5::BuyAlien(AlienKind kind)
{
    // A refusal returns before the sound and the purchase, so the player only sees the message.
    if (!GameProgress->CanBuy(kind)) {
        ShowMessage(NotEnoughCoins());
        return;
    }
    PlayBuySound();
    GameProgress->BuyAlien(kind);
    AnnounceTotals();
}
