#include "windows/ShellOpener.h"

#include "windows/DesktopShellOpener.h"

namespace {

ShellOpener *installed = nullptr;

} // namespace

ShellOpener &ShellOpener::current()
{
    static DesktopShellOpener desktop;
    return installed ? *installed : desktop;
}

void ShellOpener::install(ShellOpener *opener)
{
    installed = opener;
}
