/*
 * Puts itself in place as the installed ShellOpener for its lifetime and collects each address
 * passed to open().
 */
#include "RecordingShellOpener.h"

RecordingShellOpener::RecordingShellOpener()
{
    ShellOpener::install(this);
}

RecordingShellOpener::~RecordingShellOpener()
{
    ShellOpener::install(nullptr);
}

void RecordingShellOpener::open(const QString &address)
{
    addresses.append(address);
}
