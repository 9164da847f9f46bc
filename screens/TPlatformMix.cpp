/*
 * Passes the command unchanged to the current ShellOpener and reports no result.
 */
#include "screens/TPlatformMix.h"

#include "windows/ShellOpener.h"

void TPlatformMix::FMXShellExecute(const QString &sCommand)
{
    ShellOpener::current().open(sCommand);
}
