#pragma once

#include "windows/ShellOpener.h"

#include <QStringList>

// Stands in for the desktop while it lives: every address handed over is
// written down and no browser opens.
class RecordingShellOpener : public ShellOpener
{
public:
    RecordingShellOpener();
    ~RecordingShellOpener() override;

    void open(const QString &address) override;

    QStringList addresses;
};
