#pragma once

#include "windows/Installable.h"

#include <QString>

class GameError;

// Where the game's modal boxes go. The installed dialogs are the real boxes
// unless a test puts a recorder in their place.
class Dialogs : public Installable<Dialogs>
{
public:
    virtual ~Dialogs() = default;

    virtual void showMessage(const QString &text) = 0;
    virtual void showError(const GameError &error) = 0;
    virtual void showErrorAside(const GameError &error) = 0;
    virtual bool askQuestion(const QString &text) = 0;
};

// The real boxes (ModalDialogs).
template <>
Dialogs &RealService<Dialogs>();

// A modal message with one OK button, blocking the calling handler until the
// player dismisses it.
void ShowMessage(const QString &text);

// The error box for an error that ended a handler.
void ShowErrorBox(const GameError &error);

// The error box for an error met while the player types on: it shows over
// the screen without taking the keyboard, so the keys go on where they were
// typed, and the handler goes on at once. The player dismisses it at leisure.
void ShowErrorBoxAside(const GameError &error);

// A modal question with "Yes" and "No", "No" the default; true for "Yes".
bool AskQuestion(const QString &text);
