#include "progress/Unit_Savegame.h"

#include "platform/CodePageTextFile.h"
#include "platform/GameError.h"
#include "platform/IntText.h"
#include "platform/ToggleSwitch.h"
#include "platform/TypingLineEdit.h"
#include "progress/ProgressTexts.h"
#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString AliensHeading = QStringLiteral("//Types of aliens amount:");
const QString TappingHeading = QStringLiteral("//Coins per tap, Tapping Power Level:");
const QString SocialHeading = QStringLiteral("//Facebook Like, Twitter Follow:");
const QString True = QStringLiteral("TRUE");
const QString False = QStringLiteral("FALSE");

QString flag(bool on)
{
    return on ? True : False;
}

// The stored tapping level: a number of at least 1 (a lower one would make
// the upgrade pay the player), or the start stops naming the file.
int StoredLevel(const QString &text)
{
    try {
        const int level = StrToInt(text);
        if (level >= 1)
            return level;
    } catch (const GameError &error) {
        throw GameError(error.kind(), error.message(), FileWhereabouts(SavefileName));
    }
    throw GameError(ErrorKind::Conversion, QStringLiteral("'%1' is not a valid tapping power level").arg(text),
                    FileWhereabouts(SavefileName));
}

} // namespace

QStringList DefaultSavefileLines()
{
    const QString noAliens = OwnedText(0);
    return {QString(), QStringLiteral("0"), QStringLiteral("0"),
            AliensHeading, noAliens, noAliens, noAliens, noAliens, False,
            TappingHeading, QStringLiteral("1"), QStringLiteral("1"),
            SocialHeading, False, False};
}

void EnsureDefaultSavefile()
{
    if (!CodePageTextFile::Exists(SavefileName))
        CodePageTextFile::WriteLines(SavefileName, DefaultSavefileLines());
}

void LoadProgress()
{
    const QStringList lines = CodePageTextFile::ReadLines(SavefileName);
    // A file cut short reads as empty lines from where it ends.
    const auto line = [&lines](int number) { return lines.value(number - 1); };

    Form1->PlayerName->setText(line(1));
    Form1->TotalCoins->setText(line(2));
    Form1->TotalAliens->setText(line(3));
    Form5->StandardAlien->setText(line(5));
    Form5->MutantStandardAlien->setText(line(6));
    Form5->GiantAlien->setText(line(7));
    Form5->MutantGiantAlien->setText(line(8));
    Form1->Switch1->setChecked(line(9) != False);

    Form3->Coins_per_tap->setText(CoinsPerTapText(line(11)));
    const QString level = line(12);
    Form3->TappingPowerLevel->setText(LevelText(level));
    // Level 1 shows the price it is charged, like every other level.
    Form3->TappingPowerUpgradeCost->setText(CostText(UpgradePrice(StoredLevel(level))));

    Form3->FacebookButton->setEnabled(line(14) != True);
    Form3->TwitterButton->setEnabled(line(15) != True);
}

void SaveProgress()
{
    CodePageTextFile::WriteLines(SavefileName, {
        Form1->PlayerName->text(),
        Form1->TotalCoins->text(),
        Form1->TotalAliens->text(),
        AliensHeading,
        Form5->StandardAlien->text(),
        Form5->MutantStandardAlien->text(),
        Form5->GiantAlien->text(),
        Form5->MutantGiantAlien->text(),
        flag(Form1->Switch1->isChecked()),
        TappingHeading,
        BeforeFirstBlank(Form3->Coins_per_tap->text()),
        LevelNumber(Form3->TappingPowerLevel->text()),
        SocialHeading,
        flag(!Form3->FacebookButton->isEnabled()),
        flag(!Form3->TwitterButton->isEnabled()),
    });
}
