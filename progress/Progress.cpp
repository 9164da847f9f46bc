/*
 * Holds the player's values as display texts and does the game's arithmetic on them. A move parses
 * the numbers it needs, computes, formats the results and stores them through setText, which tells
 * the listeners. The text is the only copy of a number, so its wording has to fit the parser that
 * reads it back.
 */
#include "progress/Progress.h"

#include "base/GameError.h"
#include "base/IntText.h"
#include "progress/ProgressTexts.h"

Progress *GameProgress = nullptr;

Progress::Progress(QObject *parent)
    : QObject(parent)
{
    // Stored directly, without changed(), as nothing can be connected yet. The player's name stays
    // empty.
    m_texts[TotalCoins] = IntToStr(0);
    m_texts[TotalAliens] = IntToStr(0);
    for (const AlienRule &alien : AlienRules())
        m_texts[OwnedValue(alien.kind)] = OwnedText(0);
    m_texts[CoinsPerTap] = CoinsPerTapText(IntToStr(1));
    m_texts[TappingPowerLevel] = LevelText(IntToStr(1));
    for (Value flag : {CapitalLetters, FacebookBonusClaimed, TwitterBonusClaimed})
        m_texts[flag] = FlagText(false);
}

void Progress::setText(Value value, const QString &text)
{
    if (m_texts[value] == text)
        return;
    // Stored before the signal, so a directly connected slot already reads the new text.
    m_texts[value] = text;
    emit changed(value);
}

bool Progress::isOn(Value flag) const
{
    // Anything but the exact text "TRUE" counts as off.
    return m_texts[flag] == FlagText(true);
}

void Progress::setOn(Value flag, bool on)
{
    setText(flag, FlagText(on));
}

int Progress::coins() const
{
    return StrToInt(m_texts[TotalCoins]);
}

int Progress::coinsPerTap() const
{
    return StrToInt(BeforeFirstBlank(m_texts[CoinsPerTap]));
}

int Progress::tappingPowerLevel() const
{
    return StrToInt(LevelNumber(m_texts[TappingPowerLevel]));
}

QString Progress::upgradeCostText() const
{
    try {
        return CostText(UpgradePrice(tappingPowerLevel()));
    } catch (const GameError &) {
        return {};
    }
}

Progress::Value Progress::OwnedValue(AlienKind kind)
{
    switch (kind) {
    case AlienKind::Standard:
        return StandardAlien;
    case AlienKind::MutantStandard:
        return MutantStandardAlien;
    case AlienKind::Giant:
        return GiantAlien;
    case AlienKind::MutantGiant:
        return MutantGiantAlien;
    }
    Q_UNREACHABLE();
}

void Progress::BankCoins(int coins)
{
    setText(TotalCoins, IntToStr(SaturatingAdd(this->coins(), coins)));
}

void Progress::SpendCoins(int coins)
{
    // The balance is not compared with the price here; CanBuy makes that test for aliens.
    BankCoins(-coins);
}

bool Progress::CanBuy(AlienKind kind) const
{
    if (coins() < RuleOf(kind).price)
        return false;
    // The results are dropped: the calls are made for the GameError that a damaged count throws,
    // before a purchase begins.
    StrToInt(m_texts[TotalAliens]);
    StrToInt(BeforeFirstBlank(m_texts[OwnedValue(kind)]));
    return true;
}

void Progress::BuyAlien(AlienKind kind)
{
    // Counted first, so a damaged count stops the purchase before a coin is taken.
    const int aliens = StrToInt(m_texts[TotalAliens]);
    const int owned = StrToInt(BeforeFirstBlank(m_texts[OwnedValue(kind)]));
    // Parses the coins before storing, so a damaged total still throws with nothing changed.
    SpendCoins(RuleOf(kind).price);
    setText(TotalAliens, IntToStr(SaturatingAdd(aliens, 1)));
    setText(OwnedValue(kind), OwnedText(SaturatingAdd(owned, 1)));
}

void Progress::ClaimBonus(Value bonus)
{
    // Each bonus is paid once; a claimed one has nothing more to give.
    if (isOn(bonus))
        return;
    // Paid before the flag is set: a damaged total throws here and leaves the bonus unclaimed.
    BankCoins(SocialBonus);
    setOn(bonus, true);
}

void Progress::UpgradeTappingPower()
{
    const int level = tappingPowerLevel();
    const int perTap = coinsPerTap();
    SpendCoins(UpgradePrice(level));
    setText(TappingPowerLevel, LevelText(IntToStr(SaturatingAdd(level, 1))));
    // From level 1 with 1 coin per tap, 2 coins are spent, then "Level 2" and "2 coins per tap"
    // are stored.
    setText(CoinsPerTap, CoinsPerTapPluralText(SaturatingAdd(perTap, 1)));
}
