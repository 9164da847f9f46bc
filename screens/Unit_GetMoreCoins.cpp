/*
 * Builds the page of five offers and carries out their clicks: opening the tapping game, raising
 * the tapping power, claiming two one-time bonuses, and a message for the last offer. What the
 * rows show follows GameProgress, while Cpt, Tpl and Tpuc are plain copies that must be read again
 * when progress changes. DeriveTappingFields does that as the shop opens, and Button7Click after
 * each upgrade. The constructor makes the offers before it connects them, because createOffers
 * sets the button pointers.
 */
#include "screens/Unit_GetMoreCoins.h"

#include "windows/Dialogs.h"
#include "windows/Handler.h"
#include "base/IntText.h"
#include "widgets/LabelNumber.h"
#include "progress/ProgressTexts.h"
#include "progress/Unit_Savegame.h"
#include "screens/Look.h"
#include "screens/ProgressDisplay.h"
#include "screens/ShopRow.h"
#include "screens/TPlatformMix.h"
#include "screens/Game.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm3 *Form3 = nullptr;

namespace {

QString Title()
{
    return TForm3::tr("Get More Coins");
}

QString HelpText()
{
    return TForm3::tr("Choose how you would like to earn extra coins.");
}

QString NotEnoughCoins()
{
    return TForm3::tr("You do not have enough coins to buy this upgrade");
}

QString ComingSoon()
{
    return TForm3::tr("Coming Soon!");
}

// QStringLiteral takes only a string literal, so both macros must expand to a quoted string when
// this is compiled.
const QString FacebookPage = QStringLiteral(ZEPHYRAND_FACEBOOK_PAGE);
const QString TwitterPage = QStringLiteral(ZEPHYRAND_TWITTER_PAGE);

// A button shows whether its bonus is still there to claim.
void ShowBonusOpen(QPushButton *button, Progress::Value bonus)
{
    // The button is enabled while the bonus flag is off, so claiming the bonus closes it without
    // the click handler touching the button.
    FollowProgress(bonus, button, [button, bonus] { button->setEnabled(!GameProgress->isOn(bonus)); });
}

} // namespace

TForm3::TForm3(QWidget *parent)
    : ShopScreen(Placement::CentredOverMainWindow, Title(), HelpText(), parent)
{
    addOffers(createOffers());
    connectHandlers();
}

QWidget *TForm3::createOffers()
{
    auto *offers = new QWidget;
    // The last row stands at y 499, so adding one row's height ends the page exactly under it.
    // Move both together if that row moves.
    offers->setFixedSize(GameWindow::ClientSize.width() - 20, 499 + ShopRow::Height);
    const auto addOffer = [offers](const QString &picture, const QString &button, int y) {
        auto *row = new ShopRow(QStringLiteral(":/pictures/") + picture, button, offers);
        row->move(0, y);
        return row;
    };

    ShopRow *tapping = addOffer(QStringLiteral("badge_tapping.svg"), tr("GO", "a button that goes to an offer"), 16);
    tapping->addText(tr("Earn by tapping Earth"));
    tapping->setButtonName(tr("Earn by tapping Earth"));
    Coins_per_tap = tapping->addText(QString());
    ShowProgressText(Coins_per_tap, Progress::CoinsPerTap);
    Button3 = tapping->button();

    ShopRow *upgrade = addOffer(QStringLiteral("badge_upgrade.svg"), tr("Upgrade", "a button that buys the next tapping power level"), 136);
    upgrade->addText(tr("Upgrade Tapping Power"));
    TappingPowerLevel = upgrade->addText(QString(), Look::OnPage(Look::Turquoise));
    ShowProgressText(TappingPowerLevel, Progress::TappingPowerLevel);
    TappingPowerUpgradeCost = upgrade->addText(QString());
    // The cost is twice the level, shown wherever the level goes.
    FollowProgress(Progress::TappingPowerLevel, TappingPowerUpgradeCost, [this, upgrade] {
        // An empty cost text leaves the label as it was instead of blanking it.
        if (const QString cost = GameProgress->upgradeCostText(); !cost.isEmpty())
            TappingPowerUpgradeCost->setText(cost);
        // Takes the price from the label, not from cost, so that the spoken name matches what is
        // on screen even when cost was empty.
        upgrade->setButtonName(tr("Upgrade tapping power"), TappingPowerUpgradeCost->text());
    });
    Button7 = upgrade->button();

    // A social page's row: its bonus, and a button open while the bonus is.
    const auto addSocialOffer = [&addOffer](const QString &picture, const QString &title, int y,
                                            Progress::Value bonus) {
        ShopRow *social = addOffer(picture, tr("GO", "a button that goes to an offer"), y);
        social->addText(title);
        social->addText(CostText(SocialBonus));
        social->setButtonName(title, CostText(SocialBonus));
        ShowBonusOpen(social->button(), bonus);
        return social->button();
    };
    FacebookButton = addSocialOffer(QStringLiteral("facebook_page.svg"), tr("Like us on Facebook"), 256,
                                    Progress::FacebookBonusClaimed);
    TwitterButton = addSocialOffer(QStringLiteral("twitter_page.svg"), tr("Follow us on Twitter"), 376,
                                   Progress::TwitterBonusClaimed);

    ShopRow *buyMore = addOffer(QStringLiteral("dollar_coin.svg"), tr("Buy", "a button that buys coins for money"), 499);
    buyMore->addText(tr("Buy more", "coins, for money"));
    buyMore->addText(tr("10000 coins = $5"));
    //: What a screen reader says for "10000 coins = $5".
    buyMore->setButtonName(tr("Buy more", "coins, for money"), tr("10000 coins for $5"));
    Button6 = buyMore->button();

    return offers;
}

void TForm3::connectHandlers()
{
    ConnectHandler(Button3, &QPushButton::clicked, this, &TForm3::Button3Click);
    ConnectHandler(Button7, &QPushButton::clicked, this, &TForm3::Button7Click);
    ConnectHandler(FacebookButton, &QPushButton::clicked, this, &TForm3::FacebookButtonClick);
    ConnectHandler(TwitterButton, &QPushButton::clicked, this, &TForm3::TwitterButtonClick);
    ConnectHandler(Button6, &QPushButton::clicked, this, &TForm3::Button6Click);
}

// Needs GameProgress to hold the player's progress already. The coins per tap are read as a number
// and written back as text, so this changes a progress value as well as the fields.
void TForm3::DeriveTappingFields()
{
    Cpt = GameProgress->coinsPerTap();
    GameProgress->setText(Progress::CoinsPerTap, CoinsPerTapText(IntToStr(Cpt)));
    readTappingLevel();
}

// Sets the level and its price together, so that Tpuc never belongs to another level than Tpl. The
// fields start as such a pair, level 1 and price 2.
void TForm3::readTappingLevel()
{
    Tpl = GameProgress->tappingPowerLevel();
    Tpuc = UpgradePrice(Tpl);
}

void TForm3::Button3Click()
{
    // A visit still on screen keeps its coins; only a new one starts at 0.
    if (!Form4->isVisible())
        ShowValue(Form4->Coins, 0);
    // The coins are set to 0 before this, so a new visit does not open showing the last one's
    // count.
    Form4->Open();
    SaveProgress();
}

void TForm3::Button7Click()
{
    // Compares with the price kept in Tpuc, which is why it must be fresh. With Tpuc at 2, a
    // player with 1 coin gets the message and one with exactly 2 coins goes on to buy.
    if (GameProgress->coins() < Tpuc) {
        ShowMessage(NotEnoughCoins());
        return;
    }
    PlayBuySound();
    GameProgress->UpgradeTappingPower();
    Cpt = GameProgress->coinsPerTap();
    // Without this the next click would be checked against the price of the level just bought.
    readTappingLevel();
    AnnounceTotals();
}

void TForm3::FacebookButtonClick()
{
    claimSocialBonus(FacebookPage, Progress::FacebookBonusClaimed);
}

void TForm3::TwitterButtonClick()
{
    claimSocialBonus(TwitterPage, Progress::TwitterBonusClaimed);
}

// Only shows the message: no coins, progress or save are involved.
void TForm3::Button6Click()
{
    ShowMessage(ComingSoon());
}

void TForm3::claimSocialBonus(const QString &page, Progress::Value bonus)
{
    // The bonus goes with the click, whether or not the page opened.
    TPlatformMix::FMXShellExecute(page);
    // Claimed before the save below, so that the save includes the bonus.
    GameProgress->ClaimBonus(bonus);
    SaveProgress();
}
