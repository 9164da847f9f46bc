#pragma once

#include <QString>

// The fixed forms of the texts that hold the player's progress.

// The characters before the first blank ("12" of "12 coins per tap"); empty
// when the text has no blank.
QString BeforeFirstBlank(const QString &text);

// "1 coin per tap" for "1", else the count followed by " coins per tap".
QString CoinsPerTapText(const QString &count);
// The count followed by " coins per tap", as an upgrade writes it.
QString CoinsPerTapPluralText(int count);
QString LevelText(const QString &level);
// What follows "Level " in the tapping power level.
QString LevelNumber(const QString &levelText);
QString CostText(int coins);
QString OwnedText(int count);
// "TRUE" or "FALSE".
QString FlagText(bool on);
