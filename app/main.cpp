#include "platform/GameError.h"
#include "platform/ModalDialogs.h"
#include "platform/Random.h"
#include "screens/Game.h"
#include "screens/Look.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zephyrand"));
    QApplication::setApplicationVersion(QStringLiteral(ZEPHYRAND_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Quenmarrow"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app_icon.svg")));
    Look::InstallGameFonts();
    Randomize();

    try {
        StartGame();
    } catch (const GameError &error) {
        return ReportStartupFailure(error);
    }
    const int exitCode = app.exec();
    DestroyScreens();
    return exitCode;
}
