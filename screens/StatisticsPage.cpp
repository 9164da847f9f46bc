#include "screens/StatisticsPage.h"

#include "progress/GameHistory.h"
#include "widgets/ProgressChart.h"
#include "screens/Look.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString NoGames = QStringLiteral("No games played yet. Finish a 90-second game and your speed and "
                                       "accuracy show here.");
const QString GamesText = QStringLiteral("Games played: %1");
const QString LastGameText = QStringLiteral("Last game (%1): %2, %3 right.");
const QString MissedMostText = QStringLiteral("Missed most in your last %1 games: %2.");
const QString ChartCaptionText = QStringLiteral("Your last %1 games, the newest on the right:");
const QString Nothing = QStringLiteral("–");

QLabel *pageLabel(const QString &text, int size, int style = Look::Plain)
{
    auto *label = new QLabel(text);
    Look::SetFont(label, size, style);
    Look::SetTextColour(label, Look::White);
    label->setContentsMargins(5, 0, 5, 0);
    return label;
}

// A figure read out with what it is, not as a bare number.
void showFigure(QLabel *label, const QString &text, const QString &what)
{
    label->setText(text);
    label->setAccessibleName(QStringLiteral("%1: %2").arg(what, text));
    label->setAccessibleDescription(what);
}

QString percent(double value)
{
    return QStringLiteral("%1%").arg(std::lround(value));
}

QString range(double lowest, double highest, const QString &unit)
{
    if (std::lround(lowest) == std::lround(highest))
        return QStringLiteral("%1%2").arg(std::lround(lowest)).arg(unit);
    // "from 60% to 100%", but "from 33 to 46 characters a minute".
    const QString lowUnit = unit.startsWith(QLatin1Char(' ')) ? QString() : unit;
    return QStringLiteral("from %1%2 to %3%4").arg(std::lround(lowest)).arg(lowUnit).arg(std::lround(highest)).arg(unit);
}

// What the chart shows, in words, for a screen reader.
QString chartSummary(const std::vector<ProgressChart::Game> &games)
{
    if (games.empty())
        return NoGames;
    const auto [slowest, fastest] = std::minmax_element(
        games.begin(), games.end(), [](const auto &a, const auto &b) { return a.speed < b.speed; });
    QString summary = QStringLiteral("Last %1 games. Speed %2, %3 in the first of them and %4 in the last.")
                          .arg(games.size())
                          .arg(range(slowest->speed, fastest->speed, QStringLiteral(" characters a minute")))
                          .arg(std::lround(games.front().speed))
                          .arg(std::lround(games.back().speed));
    std::vector<double> accuracies;
    for (const auto &game : games) {
        if (game.accuracy)
            accuracies.push_back(*game.accuracy);
    }
    if (!accuracies.empty()) {
        const auto [least, most] = std::minmax_element(accuracies.begin(), accuracies.end());
        summary += QStringLiteral(" Accuracy %1, %2 in the last game typed.")
                       .arg(range(*least, *most, QStringLiteral("%")))
                       .arg(percent(accuracies.back()));
    }
    return summary;
}

} // namespace

StatisticsPage::StatisticsPage(QWidget *parent)
    : QWidget(parent)
    , Games(pageLabel(QString(), 18, Look::Bold))
    , LastGame(pageLabel(QString(), 16))
    , MissedMost(pageLabel(QString(), 16))
    , ChartCaption(pageLabel(QString(), 16))
    , Chart(new ProgressChart)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 10, 5, 10);
    layout->setSpacing(6);
    layout->addWidget(pageLabel(QStringLiteral("Your best per difficulty:"), 24, Look::Bold | Look::Underlined));

    auto *table = new QGridLayout;
    table->setHorizontalSpacing(12);
    const QString headings[] = {QStringLiteral("Games"), QStringLiteral("Best speed"), QStringLiteral("Best accuracy")};
    for (int column = 0; column < 3; ++column)
        table->addWidget(pageLabel(headings[column], 18, Look::Bold), 0, column + 1);
    for (int row = 0; row < 3; ++row) {
        table->addWidget(pageLabel(DifficultyRules()[row].name.toString(), 18, Look::Bold), row + 1, 0);
        DifficultyGames[row] = pageLabel(QString(), 18);
        BestSpeed[row] = pageLabel(QString(), 18);
        BestAccuracy[row] = pageLabel(QString(), 18);
        table->addWidget(DifficultyGames[row], row + 1, 1);
        table->addWidget(BestSpeed[row], row + 1, 2);
        table->addWidget(BestAccuracy[row], row + 1, 3);
    }
    layout->addLayout(table);
    layout->addSpacing(6);
    layout->addWidget(Games);
    for (QLabel *label : {LastGame, MissedMost, ChartCaption}) {
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    LastGame->setAccessibleDescription(QStringLiteral("Last game"));
    MissedMost->setAccessibleDescription(QStringLiteral("Letters missed most"));
    Chart->setAccessibleName(QStringLiteral("Chart of speed and accuracy"));
    Chart->setMinimumHeight(160);
    layout->addWidget(Chart, 1);

    connect(TypingHistory, &GameHistory::recorded, this, &StatisticsPage::ShowHistory);
    ShowHistory();
}

void StatisticsPage::ShowHistory()
{
    int games = 0;
    for (int row = 0; row < 3; ++row) {
        const DifficultyRule &rule = DifficultyRules()[row];
        const QString name = rule.name.toString();
        const Bests bests = TypingHistory->BestsOf(rule.difficulty);
        games += bests.games;
        showFigure(DifficultyGames[row], QString::number(bests.games), QStringLiteral("Games on %1").arg(name));
        showFigure(BestSpeed[row],
                   bests.charactersPerMinute ? QStringLiteral("%1 a minute").arg(std::lround(*bests.charactersPerMinute))
                                             : Nothing,
                   QStringLiteral("Best speed on %1").arg(name));
        showFigure(BestAccuracy[row], bests.accuracy ? percent(*bests.accuracy) : Nothing,
                   QStringLiteral("Best accuracy on %1").arg(name));
    }

    std::vector<ProgressChart::Game> chart;
    const std::vector<GameRecord> &records = TypingHistory->games();
    const auto first = records.end() - std::min<std::ptrdiff_t>(records.size(), ChartGames);
    TypingFigures missed;
    for (auto record = first; record != records.end(); ++record) {
        chart.push_back({record->figures.charactersPerMinute(), record->figures.accuracy()});
        for (int letter = 0; letter < TypingFigures::LetterCount; ++letter)
            missed.misses[letter] += record->figures.misses[letter];
    }
    const QString missedLetters = missed.mostMissed();
    MissedMost->setText(missedLetters.isEmpty() ? QString() : MissedMostText.arg(chart.size()).arg(missedLetters));
    if (!records.empty()) {
        const GameRecord &last = records.back();
        LastGame->setText(LastGameText.arg(RuleOf(last.difficulty)->name.toString(), SpeedText(last.figures),
                                           AccuracyText(last.figures)));
    }
    if (games == 0) {
        Games->setText(NoGames);
        Games->setWordWrap(true);
        Games->setAccessibleName(NoGames);
        Games->setAccessibleDescription(QStringLiteral("Games played"));
        LastGame->clear();
    } else {
        showFigure(Games, GamesText.arg(games), QStringLiteral("Games played"));
        Games->setAccessibleName(Games->text());
    }
    ChartCaption->setText(chart.empty() ? QString() : ChartCaptionText.arg(chart.size()));
    Chart->setVisible(!chart.empty());
    Chart->setGames(chart);
    Chart->setAccessibleDescription(chartSummary(chart));
}
