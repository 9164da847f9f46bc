/*
 * Writes each box's text into a list and returns without waiting for a player.
 */
#include "RecordingDialogs.h"

RecordingDialogs::RecordingDialogs()
{
    Dialogs::install(this);
}

RecordingDialogs::~RecordingDialogs()
{
    Dialogs::install(nullptr);
}

void RecordingDialogs::showMessage(const QString &text)
{
    messages.append(text);
    // The text is recorded first, so the hook already finds it in messages.
    if (whileMessageOpen)
        whileMessageOpen(text);
}

void RecordingDialogs::showError(const GameError &error)
{
    errors.append(error.message());
}

void RecordingDialogs::showErrorAside(const GameError &error)
{
    errors.append(error.message());
    errorsAside.append(error.message());
}

bool RecordingDialogs::askQuestion(const QString &text)
{
    questions.append(text);
    // Read at each call, so it can change between questions.
    return answer;
}
