#include "system/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The game's translations are in the program's resources (translations/).
const QString GameTranslations = QStringLiteral(":/translations");

bool install(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

} // namespace

void InstallTranslations()
{
    static bool done = false;
    if (done || !QCoreApplication::instance())
        return;
    done = true;
    const QLocale locale;
    // The texts are written in English: nothing to load for it, and no start
    // in English pays for a look for files.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    // Qt's texts follow only into a language the game speaks: its
    // boxes name their buttons ("When you press [OK]...").
    if (install(locale, QStringLiteral("zephyrand"), GameTranslations))
        install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
