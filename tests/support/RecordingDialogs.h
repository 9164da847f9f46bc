#pragma once

#include "windows/Dialogs.h"
#include "base/GameError.h"

#include <QList>
#include <QStringList>

#include <functional>

// Stands in for the modal boxes while it lives: each box is written down and
// counts as dismissed at once. whileMessageOpen runs as if the player waited
// with a message on screen (ticks arriving, for instance).
class RecordingDialogs : public Dialogs
{
public:
    RecordingDialogs();
    ~RecordingDialogs() override;

    void showMessage(const QString &text) override;
    void showError(const GameError &error) override;
    // Written down with the errors of the modal boxes, as the player reads both.
    void showErrorAside(const GameError &error) override;
    bool askQuestion(const QString &text) override;

    QStringList messages;
    QStringList errors;
    // Those of the errors that were shown aside.
    QStringList errorsAside;
    QStringList questions;
    // What the player answers every question with.
    bool answer = false;
    std::function<void(const QString &)> whileMessageOpen;
};
