#pragma once

#include "progress/GameRules.h"
#include "progress/TypingFigures.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class TypingLineEdit;

// The figures of the running game under the typing screen's entry: speed and
// accuracy as of the last tick of the clock, and once the game is over its
// result against the best of its difficulty. It also shows a mistake in the
// entry as it happens: the text turns red, and a screen reader hears "wrong".
class GameFigures : public QWidget
{
    Q_OBJECT

public:
    explicit GameFigures(TypingLineEdit *entry, QWidget *parent = nullptr);

    // The colour of an entry holding a mistake: dark enough to read on the
    // entry's white.
    static inline const QColor WrongColour = QColor(0xB3, 0x00, 0x1B);
    // What a screen reader hears once for each new mistake, in the player's
    // language.
    static QString WrongWord();

    QLabel *Speed;
    QLabel *Accuracy;
    QLabel *Result;
    QLabel *Comparison;
    QLabel *Missed;

    const TypingFigures &figures() const { return m_figures; }

    void StartGame();
    // After every typing event, before the entry is compared with the string.
    // True when the event added a wrong letter, for the screen reader to say
    // "wrong" (once for each).
    bool EntryTyped(const QString &string);
    // The entry matched and was cleared for the next string.
    void StringCompleted();
    void ClockTicked(int seconds);
    // Writes the game into the history and shows how it went.
    void GameEnded(Difficulty difficulty, bool capitals);

private:
    void showRunning();
    void showMistake(bool mistake);

    TypingLineEdit *m_entry;
    QColor m_rightColour;
    QString m_before;
    bool m_mistake = false;
    TypingFigures m_figures;
};
