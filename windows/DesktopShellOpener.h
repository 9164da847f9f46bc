#pragma once

#include "windows/ShellOpener.h"

// Hands an address to the desktop's default handler: a web page opens in the
// player's browser. An address without a scheme is taken as a secure web page.
class DesktopShellOpener : public ShellOpener
{
public:
    void open(const QString &address) override;
};
