#include "app/CommandLine.h"

#include "system/Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <utility>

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

// Qt's own options, which QApplication takes out of the command line
// as it starts (Qt 6's core, GUI, widgets and X11 parts on Linux), and
// whether each takes the next argument as its value. -geometry, -title and
// -icon are the X11 names of -qwindowgeometry, -qwindowtitle and -qwindowicon.
struct ToolkitOption
{
    const char *name;
    bool takesValue;
};

constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},          {"qwindowgeometry", true},    {"geometry", true},
    {"qwindowtitle", true},    {"title", true},              {"qwindowicon", true},
    {"icon", true},            {"reverse", false},           {"session", true},
    {"testability", false},    {"style", true},              {"stylesheet", true},
    {"widgetcount", false},    {"qmljsdebugger", true},      {"qdevel", false},
    {"qdebug", false},         {"display", true},            {"name", true},
    {"visual", true},          {"nograb", false},            {"dograb", false},
};

// These three also take their value after '=' (-style=fusion).
bool takesValueAfterEquals(QStringView name)
{
    return name == u"style" || name == u"stylesheet" || name == u"qmljsdebugger";
}

const ToolkitOption *toolkitOption(QStringView name)
{
    for (const ToolkitOption &option : ToolkitOptions) {
        if (name == QLatin1StringView(option.name))
            return &option;
    }
    return nullptr;
}

// The command line with Qt's options and their values left out, so
// that whatever is left over can be judged before Qt starts: without
// a display, starting it ends the program before any option is read. One
// given without its value stays, to be reported as not understood.
QStringList withoutToolkitOptions(const QStringList &arguments)
{
    QStringList left = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--") {
            left += arguments.mid(i);
            break;
        }
        if (!argument.startsWith(u'-')) {
            left.append(argument);
            continue;
        }
        const QStringView name = QStringView(argument).mid(argument.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        if (equals > 0 && takesValueAfterEquals(name.left(equals)))
            continue;
        const ToolkitOption *option = toolkitOption(name);
        if (!option)
            left.append(argument);
        else if (option->takesValue && i + 1 < arguments.size())
            ++i;
        else if (option->takesValue)
            left.append(argument);
    }
    return left;
}

// The value given to one of the toolkit's options, the last one given;
// empty when it was not.
QString toolkitValue(const QStringList &arguments, QStringView wanted)
{
    QString value;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--")
            break;
        const QStringView name = QStringView(argument).mid(argument.startsWith(u"--") ? 2 : 1);
        if (argument.startsWith(u'-') && name == wanted)
            value = arguments.at(++i);
    }
    return value;
}

QCommandLineOption gameFolderOption()
{
    return QCommandLineOption(
        QStringLiteral("game-folder"),
        QCoreApplication::translate("CommandLine", "Play in <folder>: its sounds and save file (created when missing)."),
        QCoreApplication::translate("CommandLine", "folder", "the value of --game-folder"));
}

// The game and its options, told in the player's language once the
// translations are in.
void describe(QCommandLineParser &parser, const QCommandLineOption &gameFolder)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A typing game: type the letter strings shown to earn coins, and spend them on aliens."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(gameFolder);
    // Qt's own options are single-dash words; ours may be written so too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

} // namespace

CommandLine::CommandLine(int &argc, char *argv[])
    : m_gameFolder(gameFolderOption())
{
    describe(m_parser, m_gameFolder);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const bool understood = m_parser.parse(withoutToolkitOptions(arguments));
    const std::pair<const char16_t *, const char *> standIns[] = {{u"platform", "QT_QPA_PLATFORM"},
                                                                 {u"display", "DISPLAY"}};
    for (const auto &[option, variable] : standIns) {
        if (const QString value = toolkitValue(arguments, option); !value.isEmpty())
            m_desktop.insert(QString::fromLatin1(variable), value);
    }

    if (m_parser.isSet(QStringLiteral("help"))) {
        // The usage line names the program as it was started.
        const QCoreApplication nameGiver(argc, argv);
        InstallTranslations();
        QCommandLineParser help;
        describe(help, gameFolderOption());
        print(stdout, help.helpText());
        m_answered = 0;
    } else if (m_parser.isSet(QStringLiteral("version"))) {
        print(stdout, QCoreApplication::applicationName() + u' '
                          + QCoreApplication::applicationVersion() + u'\n');
        m_answered = 0;
    } else if (!understood) {
        print(stderr, QCoreApplication::applicationName() + QLatin1StringView(": ")
                          + m_parser.errorText() + u'\n');
        m_answered = 1;
    } else if (m_parser.isSet(QStringLiteral("help-all"))) {
        // --help-all also lists Qt's own options, which only a
        // started Qt knows, so checkRemaining() answers it. It shows no
        // window, so Qt starts on no display for it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_desktop.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else if (m_parser.isSet(m_gameFolder)) {
        m_gameFolderBytes = givenBytesOf(argc, argv, m_gameFolder.names().constFirst(), m_parser.value(m_gameFolder));
    }
}

void CommandLine::checkRemaining(const QCoreApplication &app)
{
    if (m_parser.isSet(QStringLiteral("help-all"))) {
        // Answered in the player's language, as --help is.
        InstallTranslations();
        QCommandLineParser help;
        describe(help, gameFolderOption());
        help.process(app);
    }
    m_parser.process(app);
}

void NameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zephyrand"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEPHYRAND_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Quenmarrow"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEPHYRAND_APP_ID));
}
