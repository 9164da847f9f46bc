#pragma once

#include "progress/GameRules.h"

#include <QObject>
#include <QString>

#include <array>

// What the game keeps for the player between runs. Each value is held as the
// text the screens show ("0 owned", "Level 3", "1 coin per tap"); the flags as
// "TRUE" or "FALSE". Whatever shows a value follows changed(); whatever
// changes the totals does it through the moves below, each in one place.
class Progress : public QObject
{
    Q_OBJECT

public:
    enum Value {
        PlayerName,
        TotalCoins,
        TotalAliens,
        StandardAlien,
        MutantStandardAlien,
        GiantAlien,
        MutantGiantAlien,
        CapitalLetters,
        CoinsPerTap,
        TappingPowerLevel,
        FacebookBonusClaimed,
        TwitterBonusClaimed,
    };
    Q_ENUM(Value)
    static constexpr int ValueCount = TwitterBonusClaimed + 1;

    // A new player's progress.
    explicit Progress(QObject *parent = nullptr);

    QString text(Value value) const { return m_texts[value]; }
    void setText(Value value, const QString &text);
    bool isOn(Value flag) const;
    void setOn(Value flag, bool on);

    // The numbers the texts hold; GameError for a text that holds none.
    int coins() const;
    int coinsPerTap() const;
    int tappingPowerLevel() const;
    // "2 coins" for level 1; empty while the level is no number.
    QString upgradeCostText() const;

    // Whether the coins reach the alien's price; GameError when a total or
    // the count of that alien is damaged.
    bool CanBuy(AlienKind kind) const;

    static Value OwnedValue(AlienKind kind);

    // Every number a move needs is read before anything changes, so a damaged
    // text stops the move whole.
    void BankCoins(int coins);
    void SpendCoins(int coins);
    // Spends the alien's price and adds one to the aliens and to that kind.
    void BuyAlien(AlienKind kind);
    // Pays the social bonus and marks it claimed; a claimed one pays nothing more.
    void ClaimBonus(Value bonus);
    // Spends the price of the next level, then raises the level and the coins per tap.
    void UpgradeTappingPower();

signals:
    void changed(Progress::Value value);

private:
    std::array<QString, ValueCount> m_texts;
};

// The player's progress while the game runs.
extern Progress *GameProgress;
