#pragma once

#include "progress/GameRules.h"

#include <QStringList>
#include <QWidget>

class QLabel;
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

    void ShowHistory();

private:
    // The difficulties' names, Easy first, as the chart's key shows them.
    QStringList m_difficulties;
};
