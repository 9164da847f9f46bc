#include "app/CommandLine.h"
#include "screens/RunGame.h"
#include "system/DisplayServer.h"
#include "system/FontFormats.h"
#include "system/GtkAccessibility.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    NameProgram();
    CommandLine commandLine(argc, argv);
    if (const std::optional<int> exitCode = commandLine.answered())
        return *exitCode;

    // Without a display the toolkit would end the program with an abort;
    // the player hears why instead, before anything is read or written.
    if (const QString missing = MissingDisplay(commandLine.desktop()); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }
    ChooseDisplayServer();
    LeaveOutGtkAccessibility();
    // Read while Qt connects to the display.
    StartLeavingOutType1Fonts();
    QApplication app(argc, argv);
    commandLine.checkRemaining(app);
    return RunGame(commandLine.gameFolder());
}
