#include "progress/GameSettings.h"

#include "base/CodePageTextFile.h"
#include "base/GameError.h"

namespace {

const QString Section = QStringLiteral("[General]");
const QString SoundsKey = QStringLiteral("Sounds");

QString boolText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// "true" or "false", as Qt's own settings write them; anything else
// keeps the default.
void readBool(QStringView text, bool &setting)
{
    const QStringView value = text.trimmed();
    if (value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        setting = true;
    else if (value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        setting = false;
}

} // namespace

GameSettings GameSettings::fromLines(const QStringList &lines)
{
    GameSettings settings;
    bool inGeneral = true;
    for (const QString &line : lines) {
        const QStringView text = QStringView(line).trimmed();
        if (text.startsWith(u'[')) {
            inGeneral = text.compare(Section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = text.indexOf(u'=');
        if (!inGeneral || equals < 0)
            continue;
        if (text.first(equals).trimmed() == SoundsKey)
            readBool(text.sliced(equals + 1), settings.soundsOn);
    }
    return settings;
}

QStringList GameSettings::lines() const
{
    return {Section, SoundsKey + u'=' + boolText(soundsOn)};
}

GameSettings GameSettings::read()
{
    try {
        return fromLines(CodePageTextFile::ReadLines(SettingsFileName));
    } catch (const GameError &) {
        // No file yet, or none that can be read: the defaults hold.
        return {};
    }
}

void GameSettings::write() const
{
    CodePageTextFile::RemoveLeftovers(SettingsFileName);
    CodePageTextFile::WriteLines(SettingsFileName, lines());
}
