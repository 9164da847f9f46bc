/*
 * Builds the progress texts and cuts numbers back out of them, so a builder and the function that
 * reads its text must agree on the wording.
 */
#include "progress/ProgressTexts.h"

#include "base/IntText.h"

namespace {

const QString LevelPrefix = QStringLiteral("Level ");

} // namespace

QString BeforeFirstBlank(const QString &text)
{
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? QString() : text.left(blank);
}

QString CoinsPerTapText(const QString &count)
{
    if (count == u"1")
        return QStringLiteral("1 coin per tap");
    return count + QStringLiteral(" coins per tap");
}

QString CoinsPerTapPluralText(int count)
{
    return IntToStr(count) + QStringLiteral(" coins per tap");
}

QString LevelText(const QString &level)
{
    return LevelPrefix + level;
}

QString LevelNumber(const QString &levelText)
{
    // Drops six characters by count, whatever they are: "Level 12" leaves "12", and a text of six
    // characters or fewer leaves nothing.
    return levelText.mid(LevelPrefix.size());
}

QString CostText(int coins)
{
    return IntToStr(coins) + QStringLiteral(" coins");
}

QString OwnedText(int count)
{
    return IntToStr(count) + QStringLiteral(" owned");
}

QString FlagText(bool on)
{
    return on ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}
