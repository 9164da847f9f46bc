#pragma once

#include "progress/GameRules.h"
#include "progress/KeyTotals.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

class OnScreenKeyboard;
class QLabel;
class QPushButton;
class QStackedWidget;
class ProgressChart;

// The player's typing over the games played: the best speed and accuracy
// and the number of games per difficulty, and a chart of the last games.
// It reads the game's history (TypingHistory) when it is made, and follows
// each game recorded.
class StatisticsPage : public QWidget
{
    Q_OBJECT

public:
    explicit StatisticsPage(QWidget *parent = nullptr);

    // The chart shows this many games at most, the newest.
    static constexpr int ChartGames = 50;

    QLabel *Games;
    // Why the games played before this start are not shown, when their file cannot
    // be read; hidden otherwise.
    QLabel *HistoryProblem;
    QLabel *LastGame;
    // The letters missed most over the games of the chart.
    QLabel *MissedMost;
    QLabel *ChartCaption;
    ProgressChart *Chart;
    // Games, best speed and best accuracy of each difficulty, Easy first.
    QLabel *DifficultyGames[3];
    QLabel *BestSpeed[3];
    QLabel *BestAccuracy[3];

    // What the room under the table shows: the chart, or the player's
    // keyboard coloured by each key's misses or by its speed.
    enum class View { Chart, Misses, Speed };
    QPushButton *ChartButton;
    QPushButton *MissesButton;
    QPushButton *SpeedButton;
    // The player's keyboard, the keys coloured as the view says; its
    // description says the same in words.
    OnScreenKeyboard *Keys;
    // The worst keys with their figures, under the keyboard.
    QLabel *WorstKeys;

    void ShowHistory();
    void ShowView(View view);
    View view() const { return m_view; }

    // The colour of a key from the best (0) to the worst (1) of a view, all
    // light enough for the keys' dark letters.
    static QColor HeatColour(double share);
    // A key the games have no figures of.
    static inline const QColor NoFigureColour = QColor(0xE0, 0xE0, 0xE0);
    // A miss rate of this many percent or more is the worst colour.
    static constexpr double WorstMissRate = 25;

    // Every letter's figures over the chart's games, a capital's counted
    // with its small letter's (the key is the same).
    const KeyTotals &keyTotals() const { return m_keys; }

private:
    void showKeys();

    // The difficulties' names, Easy first, as the chart's key shows them.
    QStringList m_difficulties;

    QStackedWidget *m_views;
    KeyTotals m_keys;
    int m_keyGames = 0;
    bool m_keymapRead = false;
    View m_view = View::Chart;
};
