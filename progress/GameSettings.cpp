#include "progress/GameSettings.h"

#include "base/CodePageTextFile.h"
#include "base/GameError.h"

#include <QDebug>
#include <QFileInfo>

namespace {

const QString Section = QStringLiteral("[General]");
const QString SoundsKey = QStringLiteral("Sounds");
const QString KeyboardKey = QStringLiteral("Keyboard");
const QString PracticeKey = QStringLiteral("PracticeWeakLetters");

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
        const QStringView key = text.first(equals).trimmed();
        if (key == SoundsKey)
            readBool(text.sliced(equals + 1), settings.soundsOn);
        else if (key == KeyboardKey)
            readBool(text.sliced(equals + 1), settings.keyboardShown);
        else if (key == PracticeKey)
            readBool(text.sliced(equals + 1), settings.practiceWeakLetters);
    }
    return settings;
}

QStringList GameSettings::lines() const
{
    return {Section, SoundsKey + u'=' + boolText(soundsOn), KeyboardKey + u'=' + boolText(keyboardShown),
            PracticeKey + u'=' + boolText(practiceWeakLetters)};
}

GameSettings GameSettings::read()
{
    // No file yet: the defaults hold, and nothing is wrong.
    if (!QFileInfo::exists(SettingsFileName))
        return {};
    try {
        return fromLines(CodePageTextFile::ReadLines(SettingsFileName));
    } catch (const GameError &error) {
        // Only a regular file is read: a pipe is never waited on, a device
        // never read without end. The game goes on with the defaults.
        qWarning().noquote() << error.message() + QStringLiteral("; the default settings hold.");
        return {};
    }
}

void GameSettings::write() const
{
    CodePageTextFile::RemoveLeftovers(SettingsFileName);
    CodePageTextFile::WriteLines(SettingsFileName, lines());
}
