#include "screens/StatisticsPage.h"

#include "progress/GameHistory.h"
#include "widgets/ProgressChart.h"
#include "screens/Look.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString NoGames()
{
    return StatisticsPage::tr("No games played yet. Finish a 90-second game and your speed and "
                              "accuracy show here.");
}

QString HistoryProblemText()
{
    //: %1 is why, in English as every file error: "Cannot read TypingHistory.txt: it is not a regular file".
    return StatisticsPage::tr("The games played before this start cannot be shown: %1.");
}

QString GamesText()
{
    return StatisticsPage::tr("Games played: %1");
}

QString LastGameText()
{
    //: %1 is the difficulty, %2 the speed ("112 characters a minute (22 words)"), %3 the accuracy ("96%").
    return StatisticsPage::tr("Last game (%1): %2, %3 right.");
}

// English words one game apart from more in the source texts themselves;
// the player's language has all its forms for more (%n).
QString MissedMostText(int games, const QString &letters)
{
    if (games == 1)
        //: %1 is the letters ("e, T, q").
        return StatisticsPage::tr("Missed most in your last game: %1.").arg(letters);
    //: %n is the number of games, two or more; %1 the letters ("e, T, q").
    return StatisticsPage::tr("Missed most in your last %n games: %1.", nullptr, games).arg(letters);
}

QString ChartCaptionText(int games)
{
    if (games == 1)
        return StatisticsPage::tr("Your last game:");
    //: %n is the number of games, two or more.
    return StatisticsPage::tr("Your last %n games, the newest on the right:", nullptr, games);
}

// Shown for a figure that has no value yet.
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
    //: A figure as a screen reader speaks it: %1 what it is ("Best speed on Easy"), %2 the figure.
    label->setAccessibleName(StatisticsPage::tr("%1: %2").arg(what, text));
    label->setAccessibleDescription(what);
}

QString percent(double value)
{
    return PercentText(std::lround(value));
}

QString speed(double value)
{
    //: A speed in the chart's summary for screen readers.
    return StatisticsPage::tr("%1 characters a minute").arg(std::lround(value));
}

// "60%" or "from 60% to 100%"; "33 characters a minute" or "from 33 to 46
// characters a minute": each language words both its own way.
QString range(double lowest, double highest, bool accuracy)
{
    if (std::lround(lowest) == std::lround(highest))
        return accuracy ? percent(lowest) : speed(lowest);
    if (accuracy)
        //: An accuracy range in the chart's summary for screen readers: %1 and %2 are percentages ("60%").
        return StatisticsPage::tr("from %1 to %2", "accuracy").arg(percent(lowest), percent(highest));
    //: A speed range in the chart's summary for screen readers: %1 and %2 are characters a minute.
    return StatisticsPage::tr("from %1 to %2 characters a minute").arg(std::lround(lowest)).arg(std::lround(highest));
}

// What the chart shows, in words, for a screen reader.
QString chartSummary(const std::vector<ProgressChart::Game> &games)
{
    if (games.empty())
        return NoGames();
    const auto [slowest, fastest] = std::minmax_element(
        games.begin(), games.end(), [](const auto &a, const auto &b) { return a.speed < b.speed; });
    const int count = int(games.size());
    QString summary = count == 1
        //: The chart's summary for screen readers, of one game: %1 its speed ("33 characters a minute").
        ? StatisticsPage::tr("Last game. Speed %1.").arg(speed(games.front().speed))
        //: The chart's summary for screen readers: %n is the number of games (two or more), %1 the range of
        //: speeds ("from 33 to 46 characters a minute"), %2 and %3 speeds in characters a minute.
        : StatisticsPage::tr("Last %n games. Speed %1, %2 in the first of them and %3 in the last.", nullptr, count)
              .arg(range(slowest->speed, fastest->speed, false))
              .arg(std::lround(games.front().speed))
              .arg(std::lround(games.back().speed));
    std::vector<double> accuracies;
    for (const auto &game : games) {
        if (game.accuracy)
            accuracies.push_back(*game.accuracy);
    }
    if (!accuracies.empty()) {
        const auto [least, most] = std::minmax_element(accuracies.begin(), accuracies.end());
        //: Follows the chart's summary: %1 is the range of accuracies ("from 60% to 100%"), %2 a percentage.
        summary += StatisticsPage::tr(" Accuracy %1, %2 in the last game typed.")
                       .arg(range(*least, *most, true))
                       .arg(percent(accuracies.back()));
    }
    return summary;
}

} // namespace

StatisticsPage::StatisticsPage(QWidget *parent)
    : QWidget(parent)
    , Games(pageLabel(QString(), 18, Look::Bold))
    , HistoryProblem(pageLabel(QString(), 16))
    , LastGame(pageLabel(QString(), 16))
    , MissedMost(pageLabel(QString(), 16))
    , ChartCaption(pageLabel(QString(), 16))
    , Chart(new ProgressChart)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 10, 5, 10);
    layout->setSpacing(6);
    layout->addWidget(pageLabel(tr("Your best per difficulty:"), 24, Look::Bold | Look::Underlined));

    auto *table = new QGridLayout;
    table->setHorizontalSpacing(12);
    // Column headings under "Your best per difficulty:", so a language may
    // leave the "best" to it: the table has the window's width and no more.
    const QString headings[] = {
        //: A column heading of the table of bests: the number of games played on each difficulty.
        tr("Games", "column"),
        //: A column heading of the table of bests; short: the table must fit the window.
        tr("Best speed"),
        //: A column heading of the table of bests; short: the table must fit the window.
        tr("Best accuracy"),
    };
    for (int column = 0; column < 3; ++column)
        table->addWidget(pageLabel(headings[column], 18, Look::Bold), 0, column + 1);
    for (int row = 0; row < 3; ++row) {
        table->addWidget(pageLabel(ShownName(DifficultyRules()[row]), 18, Look::Bold), row + 1, 0);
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
    for (QLabel *label : {HistoryProblem, LastGame, MissedMost, ChartCaption}) {
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    HistoryProblem->setAccessibleDescription(tr("Earlier games"));
    LastGame->setAccessibleDescription(tr("Last game"));
    MissedMost->setAccessibleDescription(tr("Letters missed most"));
    Chart->setAccessibleName(tr("Chart of speed and accuracy"));
    QStringList difficulties;
    for (const DifficultyRule &rule : DifficultyRules())
        difficulties << ShownName(rule);
    Chart->setKindNames(difficulties);
    Chart->setMinimumHeight(160);
    layout->addWidget(Chart, 1);

    connect(TypingHistory, &GameHistory::recorded, this, &StatisticsPage::ShowHistory);
    ShowHistory();
}

void StatisticsPage::ShowHistory()
{
    const QString problem = TypingHistory->unreadable();
    HistoryProblem->setText(problem.isEmpty() ? QString() : HistoryProblemText().arg(problem));
    HistoryProblem->setVisible(!problem.isEmpty());
    qint64 games = 0;
    for (int row = 0; row < 3; ++row) {
        const DifficultyRule &rule = DifficultyRules()[row];
        const QString name = ShownName(rule);
        const Bests bests = TypingHistory->BestsOf(rule.difficulty);
        games += bests.games;
        showFigure(DifficultyGames[row], QString::number(bests.games), tr("Games on %1").arg(name));
        showFigure(BestSpeed[row],
                   //: A best speed in the table of bests: characters a minute.
                   bests.charactersPerMinute ? tr("%1 a minute").arg(std::lround(*bests.charactersPerMinute))
                                             : Nothing,
                   tr("Best speed on %1").arg(name));
        showFigure(BestAccuracy[row], bests.accuracy ? percent(*bests.accuracy) : Nothing,
                   tr("Best accuracy on %1").arg(name));
    }

    std::vector<ProgressChart::Game> chart;
    const std::vector<GameRecord> &records = TypingHistory->games();
    const auto first = records.end() - std::min<std::ptrdiff_t>(records.size(), ChartGames);
    TypingFigures missed;
    for (auto record = first; record != records.end(); ++record) {
        chart.push_back({record->figures.charactersPerMinute(), record->figures.accuracy(),
                         int(record->difficulty) - int(Difficulty::Easy),
                         QDateTime::fromSecsSinceEpoch(record->endedAt).date()});
        for (int letter = 0; letter < TypingFigures::LetterCount; ++letter)
            missed.misses[letter] += record->figures.misses[letter];
    }
    const QString missedLetters = missed.mostMissed();
    MissedMost->setText(missedLetters.isEmpty() ? QString() : MissedMostText(int(chart.size()), missedLetters));
    if (!records.empty()) {
        const GameRecord &last = records.back();
        LastGame->setText(LastGameText().arg(ShownName(*RuleOf(last.difficulty)), SpeedText(last.figures),
                                             AccuracyText(last.figures)));
    }
    if (games == 0) {
        Games->setText(NoGames());
        Games->setWordWrap(true);
        Games->setAccessibleName(NoGames());
        Games->setAccessibleDescription(tr("Games played"));
        LastGame->clear();
    } else {
        showFigure(Games, GamesText().arg(games), tr("Games played"));
        Games->setAccessibleName(Games->text());
    }
    ChartCaption->setText(chart.empty() ? QString() : ChartCaptionText(int(chart.size())));
    Chart->setVisible(!chart.empty());
    Chart->setGames(chart);
    Chart->setAccessibleDescription(chartSummary(chart));
}
