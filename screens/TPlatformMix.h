#pragma once

#include <QString>

// The coin shop's way out to the desktop: asks the system to open a web
// address with its default program.
class TPlatformMix
{
public:
    static void FMXShellExecute(const QString &sCommand);
};
