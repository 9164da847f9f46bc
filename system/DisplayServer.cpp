#include "system/DisplayServer.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace {

constexpr char PlatformVariable[] = "QT_QPA_PLATFORM";

bool isWaylandSession(const QProcessEnvironment &environment)
{
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
           || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
}

// Qt has read the variable by the time it runs its start-up
// routines, so the choice ends with this process.
void forgetChosenPlatform()
{
    qunsetenv(PlatformVariable);
}

} // namespace

QByteArray PlatformForSession(const QProcessEnvironment &environment)
{
    if (!environment.value(QString::fromLatin1(PlatformVariable)).isEmpty())
        return {};
    if (!isWaylandSession(environment) || environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

void ChooseDisplayServer()
{
    const QByteArray platform = PlatformForSession(QProcessEnvironment::systemEnvironment());
    if (platform.isEmpty())
        return;
    qputenv(PlatformVariable, platform);
    qAddPreRoutine(forgetChosenPlatform);
}
