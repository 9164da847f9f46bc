#pragma once

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

class QCoreApplication;

// What the player asks for when starting the game from a shell. --help and
// --version are answered on standard output, and an option that is neither
// the game's nor Qt's on standard error with exit code 1, before Qt
// starts: they need no display and touch no file.
class CommandLine
{
public:
    CommandLine(int &argc, char *argv[]);

    // The exit code of a command line answered without starting the game.
    std::optional<int> answered() const { return m_answered; }

    // Once Qt has taken its own options (-platform, -style...), what
    // is left is read again: --help-all, which lists Qt's options
    // too, is answered there, and an option Qt left alone after all
    // (-geometry on a platform other than X11) ends the program as unknown.
    void checkRemaining(const QCoreApplication &app);

    // The folder asked for with --game-folder, its bytes as given; empty when
    // none was.
    QByteArray gameFolder() const { return m_gameFolderBytes; }

    // The desktop's environment as the toolkit will read it: -platform and
    // -display on the command line stand in for QT_QPA_PLATFORM and DISPLAY.
    QProcessEnvironment desktop() const { return m_desktop; }

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_gameFolder;
    std::optional<int> m_answered;
    QByteArray m_gameFolderBytes;
    QProcessEnvironment m_desktop = QProcessEnvironment::systemEnvironment();
};

// The program's names and version, for --version, the desktop and the
// accessibility bus.
void NameProgram();
