#include "app/CommandLine.h"
#include "screens/RunGame.h"
#include "system/DisplayServer.h"
#include "system/FontFormats.h"
#include "system/GtkAccessibility.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    NameProgram();
    CommandLine commandLine(argc, argv);
    if (const std::optional<int> exitCode = commandLine.answered())
        return *exitCode;

    ChooseDisplayServer();
    LeaveOutGtkAccessibility();
    // Read while Qt connects to the display.
    StartLeavingOutType1Fonts();
    QApplication app(argc, argv);
    commandLine.checkRemaining(app);
    return RunGame(commandLine.gameFolder());
}
