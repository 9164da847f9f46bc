#pragma once

#include "windows/Dialogs.h"

class QWidget;

// The real boxes: window-modal to the screen in front (or the active window),
// so only that window is blocked while the box is open and timers go on ticking.
class ModalDialogs : public Dialogs
{
public:
    void showMessage(const QString &text) override;
    void showError(const GameError &error) override;
    void showErrorAside(const GameError &error) override;
    bool askQuestion(const QString &text) override;
};

// The caption of every message box: the program file's name up to its first
// dot, its first letter a capital and the others small. Installed as
// "zephyrand", as programs are on the desktop, the game still says "Zephyrand".
QString ApplicationTitle();
QString TitleFromProgramFile(const QString &fileName);

// The error box shows the message with a "." added after a last character
// that sorts after ".".
QString ErrorBoxText(const QString &message);

// The whole report of an error, more than the error box's text: its kind and
// message and, for a file, which file and folder to look at.
QString ErrorReportText(const GameError &error);

// Start-up could not finish: tell the player the error's report, in a box and
// on standard error; give the exit code of the program.
int ReportStartupFailure(const GameError &error);
// The game folder is held by a game or program this launch cannot reach:
// tell the player which (a box only where there is a display to show it on);
// give the exit code of the program.
int ReportLaunchRefused(const QString &refusal);
