#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

namespace {

void print(FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

} // namespace

CommandLine::CommandLine(int &argc, char *argv[])
    : m_gameFolder(QStringLiteral("game-folder"),
                   QStringLiteral("Play in <folder>: its sounds and save file (created when missing)."),
                   QStringLiteral("folder"))
{
    m_parser.setApplicationDescription(
        QStringLiteral("A typing game: type the letter strings shown to earn coins, and spend them "
                       "on aliens."));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addOption(m_gameFolder);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const bool understood = m_parser.parse(arguments);

    // --help-all also lists the toolkit's own options, which only a started
    // toolkit knows, so checkRemaining() answers that one.
    if (m_parser.isSet(QStringLiteral("help"))) {
        // The usage line names the program as it was started.
        const QCoreApplication nameGiver(argc, argv);
        print(stdout, m_parser.helpText());
        m_answered = 0;
    } else if (m_parser.isSet(QStringLiteral("version"))) {
        print(stdout, QCoreApplication::applicationName() + u' '
                          + QCoreApplication::applicationVersion() + u'\n');
        m_answered = 0;
    } else if (!understood && m_parser.unknownOptionNames().isEmpty()) {
        print(stderr, m_parser.errorText() + u'\n');
        m_answered = 1;
    }
}

void CommandLine::checkRemaining(const QCoreApplication &app)
{
    m_parser.process(app);
}

QString CommandLine::gameFolder() const
{
    return m_parser.value(m_gameFolder);
}

void NameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zephyrand"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEPHYRAND_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Quenmarrow"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEPHYRAND_APP_ID));
}
