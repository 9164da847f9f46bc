#pragma once

#include "windows/Installable.h"

#include <QString>

// Where web addresses go to be opened. The installed opener is the desktop's
// own unless a test puts a recorder in its place, so no browser opens there.
class ShellOpener : public Installable<ShellOpener>
{
public:
    virtual ~ShellOpener() = default;

    virtual void open(const QString &address) = 0;
};

// The desktop's own opener (DesktopShellOpener).
template <>
ShellOpener &RealService<ShellOpener>();
