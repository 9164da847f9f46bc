#include "screens/TPlatformMix.h"

#include "platform/ShellOpener.h"

void TPlatformMix::FMXShellExecute(const QString &sCommand)
{
    ShellOpener::current().open(sCommand);
}
