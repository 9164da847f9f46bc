#include "app/CommandLine.h"
#include "platform/GameError.h"
#include "platform/ModalDialogs.h"
#include "platform/Random.h"
#include "platform/WorkingFolder.h"
#include "screens/Game.h"
#include "screens/Look.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    NameProgram();
    CommandLine commandLine(argc, argv);
    if (const std::optional<int> exitCode = commandLine.answered())
        return *exitCode;

    QApplication app(argc, argv);
    commandLine.checkRemaining(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app_icon.svg")));
    Look::InstallGameFonts();
    Randomize();

    try {
        EnterWorkingFolder(commandLine.gameFolder());
        StartGame();
    } catch (const GameError &error) {
        return ReportStartupFailure(error);
    }
    const int exitCode = app.exec();
    DestroyScreens();
    return exitCode;
}
