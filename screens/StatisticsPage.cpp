#include "screens/StatisticsPage.h"

#include "progress/GameHistory.h"
#include "system/DesktopKeymap.h"
#include "widgets/GameButton.h"
#include "widgets/OnScreenKeyboard.h"
#include "widgets/ProgressChart.h"
#include "screens/Look.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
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
// When the chart's games were played, and how many of each difficulty:
// " Played from 31 Dec to 7 Jan: 10 on Easy, 12 on Hard."
QString playedSummary(const std::vector<ProgressChart::Game> &games, const QStringList &difficulties)
{
    QStringList counts;
    for (int kind = 0; kind < difficulties.size(); ++kind) {
        const int count = int(
            std::count_if(games.begin(), games.end(), [kind](const auto &game) { return game.kind == kind; }));
        if (count > 0)
            //: How many of the chart's games were of a difficulty, for screen readers: %n games, %1 the difficulty.
            counts << StatisticsPage::tr("%n on %1", nullptr, count).arg(difficulties[kind]);
    }
    const QString first = ProgressChart::DayText(games.front().day);
    const QString last = ProgressChart::DayText(games.back().day);
    //: Between the counts of games of each difficulty in the chart's summary ("10 on Easy, 12 on Hard").
    const QString joined = counts.join(StatisticsPage::tr(", ", "between the counts of games"));
    if (first == last)
        //: Follows the chart's summary: %1 is a day ("3 Jan"), %2 the games of each difficulty ("10 on Easy").
        return StatisticsPage::tr(" Played on %1: %2.").arg(first, joined);
    //: Follows the chart's summary: %1 and %2 are days ("3 Jan"), %3 the games of each difficulty ("10 on Easy").
    return StatisticsPage::tr(" Played from %1 to %2: %3.").arg(first, last, joined);
}

QString chartSummary(const std::vector<ProgressChart::Game> &games, const QStringList &difficulties)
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
    return summary + playedSummary(games, difficulties);
}

// The worst keys named, at most this many.
constexpr int WorstKeyCount = 3;
// Stand-ins named for each worst key, at most.
constexpr int StandInCount = 3;

// Capitals counted with their small letters, the stand-ins too.
KeyTotals foldedCases(const KeyTotals &totals)
{
    KeyTotals folded;
    for (int letter = 0; letter < KeyTotals::LetterCount; ++letter) {
        const int small = letter % 26;
        folded.aimed[small] += totals.aimed[letter];
        folded.misses[small] += totals.misses[letter];
        folded.paceMilliseconds[small] += totals.paceMilliseconds[letter];
        folded.paced[small] += totals.paced[letter];
    }
    for (const auto &[key, count] : totals.typedInstead)
        folded.typedInstead[{key.first % 26, key.second}] += count;
    return folded;
}

bool hasLetterFigures(const TypingFigures &figures)
{
    return std::any_of(figures.aimed.begin(), figures.aimed.end(), [](int count) { return count > 0; });
}

QString typedName(char16_t typed)
{
    //: A blank typed in place of a letter, in the list of the letters typed instead.
    return typed == u' ' ? StatisticsPage::tr("space") : QString(QChar(typed));
}

QString worstMissesText(const KeyTotals &keys, int games, QStringList *named)
{
    std::vector<int> letters;
    for (int letter = 0; letter < 26; ++letter) {
        if (keys.missRate(letter) && keys.misses[letter] > 0)
            letters.push_back(letter);
    }
    std::stable_sort(letters.begin(), letters.end(), [&](int a, int b) {
        return *keys.missRate(a) > *keys.missRate(b);
    });
    if (letters.empty())
        return games == 1 ? StatisticsPage::tr("No key missed in your last game.")
                          //: %n is the number of games, two or more.
                          : StatisticsPage::tr("No key missed in your last %n games.", nullptr, games);
    QStringList lines;
    lines << (games == 1 ? StatisticsPage::tr("Keys missed most in your last game:")
                         //: %n is the number of games, two or more.
                         : StatisticsPage::tr("Keys missed most in your last %n games:", nullptr, games));
    for (std::size_t i = 0; i < letters.size() && i < std::size_t(WorstKeyCount); ++i) {
        const int letter = letters[i];
        named->append(QString(TypingFigures::LetterAt(letter)));
        //: A key missed most: %1 its letter, %2 its miss rate ("12%"), %3 its misses, %4 the times it was to be typed.
        QString line = StatisticsPage::tr("%1: %2 missed, %3 of %4 times").arg(TypingFigures::LetterAt(letter))
                           .arg(PercentText(std::lround(*keys.missRate(letter))))
                           .arg(keys.misses[letter])
                           .arg(keys.aimed[letter]);
        QStringList standIns;
        for (const auto &[typed, count] : keys.standInsFor(letter, StandInCount))
            standIns << typedName(typed);
        if (!standIns.isEmpty())
            //: Follows a key missed most: %1 the characters typed in its place most often ("r, w").
            line += StatisticsPage::tr("; typed instead: %1").arg(standIns.join(QStringLiteral(", ")));
        lines << line + u'.';
    }
    return lines.join(u'\n');
}

QString slowestText(const KeyTotals &keys, int games, QStringList *named)
{
    std::vector<int> letters;
    for (int letter = 0; letter < 26; ++letter) {
        if (keys.meanPace(letter))
            letters.push_back(letter);
    }
    std::stable_sort(letters.begin(), letters.end(), [&](int a, int b) { return *keys.meanPace(a) > *keys.meanPace(b); });
    if (letters.empty())
        return StatisticsPage::tr("No key timed yet: each key's speed shows after your next game.");
    QStringList lines;
    lines << (games == 1 ? StatisticsPage::tr("Slowest keys in your last game:")
                         //: %n is the number of games, two or more.
                         : StatisticsPage::tr("Slowest keys in your last %n games:", nullptr, games));
    for (std::size_t i = 0; i < letters.size() && i < std::size_t(WorstKeyCount); ++i) {
        named->append(QString(TypingFigures::LetterAt(letters[i])));
        //: A slowest key: %1 its letter, %2 the milliseconds on average from the right letter before it.
        lines << StatisticsPage::tr("%1: %2 milliseconds after the letter before, on average.")
                     .arg(TypingFigures::LetterAt(letters[i]))
                     .arg(std::lround(*keys.meanPace(letters[i])));
    }
    return lines.join(u'\n');
}

} // namespace

QColor StatisticsPage::HeatColour(double share)
{
    // Light green, light yellow, light red: each under a dark letter at well
    // over 4.5:1, and told apart by lightness as well as by hue.
    static const QColor stops[] = {QColor(0xB4, 0xE4, 0xB4), QColor(0xF5, 0xE0, 0x8A), QColor(0xF4, 0x9C, 0x9C)};
    const double at = std::clamp(share, 0.0, 1.0) * 2;
    const int from = std::min(int(at), 1);
    const double part = at - from;
    const QColor &a = stops[from];
    const QColor &b = stops[from + 1];
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * part),
                            float(a.greenF() + (b.greenF() - a.greenF()) * part),
                            float(a.blueF() + (b.blueF() - a.blueF()) * part));
}

StatisticsPage::StatisticsPage(QWidget *parent)
    : QWidget(parent)
    , Games(pageLabel(QString(), 18, Look::Bold))
    , HistoryProblem(pageLabel(QString(), 16))
    , LastGame(pageLabel(QString(), 16))
    , MissedMost(pageLabel(QString(), 16))
    , ChartCaption(pageLabel(QString(), 16))
    , Chart(new ProgressChart)
    , ChartButton(new GameButton(tr("Chart", "the view of the last games' chart")))
    , MissesButton(new GameButton(tr("Misses", "the view of the keys by misses")))
    , SpeedButton(new GameButton(tr("Speed", "the view of the keys by speed")))
    , Keys(new OnScreenKeyboard)
    , WorstKeys(pageLabel(QString(), 14))
    , m_views(new QStackedWidget)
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
    for (const DifficultyRule &rule : DifficultyRules())
        m_difficulties << ShownName(rule);
    Chart->setKindNames(m_difficulties);
    Chart->setMinimumHeight(160);

    auto *views = new QButtonGroup(this);
    auto *viewRow = new QHBoxLayout;
    viewRow->setContentsMargins(5, 0, 5, 0);
    const std::pair<QPushButton *, QString> buttons[] = {
        {ChartButton, tr("Show the chart of your last games")},
        {MissesButton, tr("Show your keys coloured by misses")},
        {SpeedButton, tr("Show your keys coloured by speed")},
    };
    for (const auto &[button, name] : buttons) {
        Look::SetFont(button, 16);
        button->setCheckable(true);
        button->setAccessibleName(name);
        views->addButton(button);
        viewRow->addWidget(button);
    }
    ChartButton->setChecked(true);
    layout->addLayout(viewRow);

    auto *keysPage = new QWidget;
    auto *keysLayout = new QVBoxLayout(keysPage);
    keysLayout->setContentsMargins(0, 0, 0, 0);
    keysLayout->addWidget(Keys);
    WorstKeys->setWordWrap(true);
    WorstKeys->setAccessibleDescription(tr("Worst keys"));
    keysLayout->addWidget(WorstKeys);
    keysLayout->addStretch(1);
    m_views->addWidget(Chart);
    m_views->addWidget(keysPage);
    layout->addWidget(m_views, 1);

    connect(ChartButton, &QPushButton::clicked, this, [this] { ShowView(View::Chart); });
    connect(MissesButton, &QPushButton::clicked, this, [this] { ShowView(View::Misses); });
    connect(SpeedButton, &QPushButton::clicked, this, [this] { ShowView(View::Speed); });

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
    m_keys = {};
    m_keyGames = 0;
    for (auto record = first; record != records.end(); ++record) {
        // Games from before the keys were counted tell no miss rate.
        if (hasLetterFigures(record->figures)) {
            m_keys.add(record->figures);
            ++m_keyGames;
        }
        chart.push_back({record->figures.charactersPerMinute(), record->figures.accuracy(),
                         int(record->difficulty) - int(Difficulty::Easy),
                         QDateTime::fromSecsSinceEpoch(record->endedAt).date()});
        for (int letter = 0; letter < TypingFigures::LetterCount; ++letter)
            missed.misses[letter] += record->figures.misses[letter];
    }
    const QString missedLetters = missed.mostMissed();
    MissedMost->setText(missedLetters.isEmpty() ? QString() : MissedMostText(int(chart.size()), missedLetters));
    m_keys = foldedCases(m_keys);
    if (!records.empty()) {
        const GameRecord &last = records.back();
        QString lastGame = LastGameText().arg(ShownName(*RuleOf(last.difficulty)), SpeedText(last.figures),
                                              AccuracyText(last.figures));
        if (last.practice)
            lastGame += u' ' + tr("Practice of weak letters was on: more of the letters you missed were dealt.");
        LastGame->setText(lastGame);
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
    Chart->setAccessibleDescription(chartSummary(chart, m_difficulties));
    showKeys();
}

void StatisticsPage::ShowView(View view)
{
    m_view = view;
    const std::pair<View, QPushButton *> buttons[] = {
        {View::Chart, ChartButton}, {View::Misses, MissesButton}, {View::Speed, SpeedButton}};
    for (const auto &[shown, button] : buttons)
        button->setChecked(shown == view);
    ChartCaption->setVisible(view == View::Chart);
    // The desktop's keymap is read when the keyboard is first looked at.
    if (view != View::Chart && !m_keymapRead) {
        m_keymapRead = true;
        Keys->setKeys(DesktopKeyboardLayout());
    }
    m_views->setCurrentIndex(view == View::Chart ? 0 : 1);
    showKeys();
}

void StatisticsPage::showKeys()
{
    const bool bySpeed = m_view == View::Speed;
    QHash<QChar, QColor> fills;
    double fastest = 0;
    double slowest = 0;
    bool timed = false;
    for (int letter = 0; letter < 26; ++letter) {
        if (const std::optional<double> pace = m_keys.meanPace(letter)) {
            fastest = timed ? std::min(fastest, *pace) : *pace;
            slowest = timed ? std::max(slowest, *pace) : *pace;
            timed = true;
        }
    }
    for (int letter = 0; letter < 26; ++letter) {
        const QChar small = TypingFigures::LetterAt(letter);
        if (bySpeed) {
            // Each key against the player's own fastest and slowest.
            if (const std::optional<double> pace = m_keys.meanPace(letter))
                fills.insert(small, HeatColour(slowest > fastest ? (*pace - fastest) / (slowest - fastest) : 0));
            else
                fills.insert(small, NoFigureColour);
        } else if (const std::optional<double> rate = m_keys.missRate(letter)) {
            fills.insert(small, HeatColour(*rate / WorstMissRate));
        } else {
            fills.insert(small, NoFigureColour);
        }
    }
    Keys->setLetterFills(fills, NoFigureColour);
    QStringList named;
    const QString text = m_keyGames == 0
        ? tr("Your keys' figures show here after your next game.")
        : (bySpeed ? slowestText(m_keys, m_keyGames, &named) : worstMissesText(m_keys, m_keyGames, &named));
    WorstKeys->setText(text);
    Keys->setAccessibleName(bySpeed ? tr("Your keys by speed") : tr("Your keys by misses"));
    //: What the coloured keyboard shows, for screen readers: %1 is the worst keys with their figures.
    Keys->setAccessibleDescription(
        (bySpeed ? tr("Green keys are your fastest, red ones your slowest. %1")
                 : tr("Green keys you rarely miss, red ones you miss often. %1"))
            .arg(QString(text).replace(u'\n', u' ')));
}
