#include "windows/Dialogs.h"

#include "windows/ModalDialogs.h"

namespace {

Dialogs *installed = nullptr;

} // namespace

Dialogs &Dialogs::current()
{
    static ModalDialogs real;
    return installed ? *installed : real;
}

void Dialogs::install(Dialogs *dialogs)
{
    installed = dialogs;
}

void ShowMessage(const QString &text)
{
    Dialogs::current().showMessage(text);
}

void ShowErrorBox(const GameError &error)
{
    Dialogs::current().showError(error);
}

bool AskQuestion(const QString &text)
{
    return Dialogs::current().askQuestion(text);
}
