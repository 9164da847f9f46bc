#pragma once

#include "progress/GameRules.h"
#include "progress/TypingFigures.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

class QLabel;
class TypingLineEdit;

// The figures of the running game under the typing screen's entry: speed and
// accuracy as of the last tick of the clock, and once the game is over its
// result against the best of its difficulty. It also shows a mistake in the
// entry as it happens: the letters from the first wrong one on turn red and
// underlined, and a screen reader hears what was typed for what ("s for a").
class GameFigures : public QWidget
{
    Q_OBJECT

public:
    explicit GameFigures(TypingLineEdit *entry, QWidget *parent = nullptr);

    // What a screen reader hears once for each new mistake, in the player's
    // language: the letter typed for the letter wanted ("capital S for a"),
    // or, past the end of the string, the letter typed and that it is one
    // too many.
    static QString SlipNews(QChar typed, QChar wanted);

    QLabel *Speed;
    QLabel *Accuracy;
    QLabel *Result;
    QLabel *Comparison;
    QLabel *Missed;

    const TypingFigures &figures() const { return m_figures; }

    // Puts `widget` under the running game's speed and accuracy, above the
    // room that the result takes at the end.
    void ShowUnderTheRunningFigures(QWidget *widget);

    void StartGame();
    // After every typing event, before the entry is compared with the string.
    // When the event added a wrong letter, the news for the screen reader
    // (once for each); empty otherwise.
    QString EntryTyped(const QString &string);
    // The entry matched and was cleared for the next string.
    void StringCompleted();
    void ClockTicked(int seconds);
    // Writes the game into the history and shows how it went; `practice`
    // says whether its strings dealt more of the letters missed.
    void GameEnded(Difficulty difficulty, bool capitals, bool practice = false);

private:
    void showRunning();
    void showMistake(qsizetype from);

    TypingLineEdit *m_entry;
    QString m_before;
    TypingFigures m_figures;
    // Times each letter from the right one before it.
    QElapsedTimer m_clock;
};
