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

// The value of a long option as the bytes the program was given. The parser
// reads the command line as text, in which bytes that are not valid text
// become a replacement character: a folder named that way would be another
// folder.
QByteArray givenBytesOf(int argc, char *argv[], const QString &name, const QString &parsed)
{
    const QByteArray option = "--" + name.toLatin1();
    QByteArray value;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            break;
        if (argument == option && i + 1 < argc)
            value = argv[++i];
        else if (argument.startsWith(option + '='))
            value = argument.mid(option.size() + 1);
    }
    // Should the two readings ever differ, the parser's is the one it checked.
    return QString::fromLocal8Bit(value) == parsed ? value : parsed.toLocal8Bit();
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
    } else if (m_parser.isSet(m_gameFolder)) {
        m_gameFolderBytes = givenBytesOf(argc, argv, m_gameFolder.names().constFirst(), m_parser.value(m_gameFolder));
    }
}

void CommandLine::checkRemaining(const QCoreApplication &app)
{
    m_parser.process(app);
}

void NameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zephyrand"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEPHYRAND_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Quenmarrow"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEPHYRAND_APP_ID));
}
