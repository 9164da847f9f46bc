/*
 * Forwards each call to the dialogs installed at that moment. The real ones are a local static,
 * built when current() first finds none installed.
 */
#include "windows/Dialogs.h"

#include "windows/ModalDialogs.h"

template <>
Dialogs &RealService<Dialogs>()
{
    static ModalDialogs real;
    return real;
}

void ShowMessage(const QString &text)
{
    Dialogs::current().showMessage(text);
}

void ShowErrorBox(const GameError &error)
{
    Dialogs::current().showError(error);
}

void ShowErrorBoxAside(const GameError &error)
{
    Dialogs::current().showErrorAside(error);
}

bool AskQuestion(const QString &text)
{
    return Dialogs::current().askQuestion(text);
}
