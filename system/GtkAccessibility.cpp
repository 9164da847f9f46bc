#include "system/GtkAccessibility.h"

#include <QCoreApplication>

namespace {

constexpr char BridgeVariable[] = "NO_AT_BRIDGE";

// GTK has read it by the time the toolkit runs its start-up routines: the
// desktop's look is loaded with the toolkit's platform.
void forgetLeavingOut()
{
    qunsetenv(BridgeVariable);
}

} // namespace

void LeaveOutGtkAccessibility()
{
    if (qEnvironmentVariableIsSet(BridgeVariable))
        return;
    qputenv(BridgeVariable, "1");
    qAddPreRoutine(forgetLeavingOut);
}
