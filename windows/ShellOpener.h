#pragma once

#include <QString>

// Where web addresses go to be opened. The installed opener is the desktop's
// own unless a test puts a recorder in its place, so no browser opens there.
class ShellOpener
{
public:
    virtual ~ShellOpener() = default;

    virtual void open(const QString &address) = 0;

    static ShellOpener &current();
    // Puts another opener in place (nullptr brings back the desktop's).
    static void install(ShellOpener *opener);
};
