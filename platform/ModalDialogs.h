#pragma once

#include "platform/Dialogs.h"

class QWidget;

// The real boxes: window-modal to the active window, so only that window is
// blocked while the box is open and timers go on ticking.
class ModalDialogs : public Dialogs
{
public:
    void showMessage(const QString &text) override;
    void showError(const GameError &error) override;
};

// The program file's name up to its first dot, the rest after the first
// letter in small letters: the caption of every message box.
QString ApplicationTitle();

// The error box shows the message with a "." added after a last character
// that sorts after ".".
QString ErrorBoxText(const QString &message);

// Start-up could not finish: tell the player (box and standard error) and
// give the exit code of the program.
int ReportStartupFailure(const GameError &error);
