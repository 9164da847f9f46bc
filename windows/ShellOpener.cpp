/*
 * Supplies the default opener, one static object built on first call.
 */
#include "windows/ShellOpener.h"

#include "windows/DesktopShellOpener.h"

template <>
ShellOpener &RealService<ShellOpener>()
{
    static DesktopShellOpener desktop;
    return desktop;
}
