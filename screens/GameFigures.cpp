#include "screens/GameFigures.h"

#include "base/GameError.h"
#include "progress/GameHistory.h"
#include "widgets/Announcer.h"
#include "widgets/TypingLineEdit.h"
#include "screens/Look.h"

#include <QDateTime>
#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

QString SpeedCaption()
{
    //: The running game's speed under the entry; %1 is "112 characters a minute (22 words)".
    return GameFigures::tr("Speed: %1");
}

QString AccuracyCaption()
{
    //: The running game's accuracy under the entry; %1 is "96%".
    return GameFigures::tr("Accuracy: %1");
}

QString ResultText()
{
    //: %1 is the speed ("112 characters a minute (22 words)"), %2 the accuracy ("96%"), %3 the strings typed.
    return GameFigures::tr("This game: %1, %2 right, %3 strings.");
}

QString MissedText()
{
    //: %1 is the letters missed most often ("e, T, q").
    return GameFigures::tr("Missed most: %1.");
}

QString FirstGameText()
{
    //: %1 is the difficulty ("Easy").
    return GameFigures::tr("Your first game on %1: the best to beat.");
}

// A best beaten; each its own sentence, for languages that word them apart.
QString NewBestText(bool speed, bool accuracy, const QString &difficulty)
{
    if (speed && accuracy)
        //: %1 is the difficulty ("Easy").
        return GameFigures::tr("A new best speed and accuracy on %1!").arg(difficulty);
    if (speed)
        //: %1 is the difficulty ("Easy").
        return GameFigures::tr("A new best speed on %1!").arg(difficulty);
    //: %1 is the difficulty ("Easy").
    return GameFigures::tr("A new best accuracy on %1!").arg(difficulty);
}

QString BestText()
{
    //: %1 is the difficulty ("Easy"), %2 a speed in characters a minute, %3 an accuracy ("96%").
    return GameFigures::tr("Best on %1: %2 characters a minute, %3 right.");
}

QString NotKeptText()
{
    return GameFigures::tr("This game could not be added to your history.");
}

QLabel *figureLabel(int size, int style)
{
    auto *label = new QLabel;
    Look::SetFont(label, size, style);
    Look::SetTextColour(label, Look::White);
    label->setWordWrap(true);
    return label;
}

// Beating a best means beating it as the player reads it, rounded.
bool beats(double value, const std::optional<double> &best)
{
    return !best || std::lround(value) > std::lround(*best);
}

} // namespace

GameFigures::GameFigures(TypingLineEdit *entry, QWidget *parent)
    : QWidget(parent)
    , Speed(figureLabel(18, Look::Bold))
    , Accuracy(figureLabel(18, Look::Bold))
    , Result(figureLabel(16, Look::Plain))
    , Comparison(figureLabel(16, Look::Bold))
    , Missed(figureLabel(16, Look::Plain))
    , m_entry(entry)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // Each line tells what it is, also where its text alone would not.
    const std::pair<QLabel *, QString> lines[] = {
        {Speed, tr("Speed")},
        {Accuracy, tr("Accuracy")},
        {Result, tr("This game")},
        {Comparison, tr("Against your best")},
        {Missed, tr("Letters missed")},
    };
    for (const auto &[label, what] : lines) {
        label->setAccessibleDescription(what);
        layout->addWidget(label);
        // The result stands at the foot of the screen, clear of the end box
        // in the middle, so the player reads both at once.
        if (label == Accuracy)
            layout->addStretch(1);
    }
    StartGame();
}

void GameFigures::ShowUnderTheRunningFigures(QWidget *widget)
{
    auto *lines = static_cast<QVBoxLayout *>(layout());
    lines->insertWidget(lines->indexOf(Accuracy) + 1, widget);
}

QString GameFigures::SlipNews(QChar typed, QChar wanted)
{
    const auto spoken = [](QChar letter) {
        //: A blank typed, as a screen reader says it.
        return letter == u' ' ? tr("space") : SpeltOut(QString(letter));
    };
    if (wanted.isNull())
        //: What a screen reader says for a letter typed past the end of the string: %1 is the letter.
        return tr("%1, one too many").arg(spoken(typed));
    //: What a screen reader says, once, for each wrong letter: %1 the letter typed, %2 the letter wanted.
    return tr("%1 for %2").arg(spoken(typed), spoken(wanted));
}

void GameFigures::StartGame()
{
    m_figures = {};
    m_figures.StartGame();
    m_clock.start();
    m_before.clear();
    showMistake(-1);
    showRunning();
    for (QLabel *label : {Result, Comparison, Missed})
        label->clear();
}

QString GameFigures::EntryTyped(const QString &string)
{
    const QString entry = m_entry->text();
    const TypingFigures::Slip slip = TypingFigures::FirstSlip(m_before, entry, string);
    const bool mistake = m_figures.CountEdit(m_before, entry, string, m_clock.elapsed());
    showMistake(mistake ? TypingFigures::RightLength(entry, string) : -1);
    m_before = entry;
    return slip.happened() ? SlipNews(slip.typed, slip.wanted) : QString();
}

void GameFigures::StringCompleted()
{
    ++m_figures.strings;
    m_before.clear();
    showMistake(-1);
}

void GameFigures::ClockTicked(int seconds)
{
    m_figures.seconds = seconds;
    showRunning();
}

void GameFigures::GameEnded(Difficulty difficulty, bool capitals, bool practice)
{
    showRunning();
    const QString accuracy = AccuracyText(m_figures);
    Result->setText(ResultText().arg(SpeedText(m_figures), accuracy).arg(m_figures.strings));
    const QString missed = m_figures.mostMissed();
    Missed->setText(missed.isEmpty() ? QString() : MissedText().arg(missed));
    if (!TypingHistory)
        return;

    const QString difficultyName = ShownName(*RuleOf(difficulty));
    const Bests before = TypingHistory->BestsOf(difficulty);
    GameRecord record;
    record.endedAt = QDateTime::currentSecsSinceEpoch();
    record.difficulty = difficulty;
    record.capitals = capitals;
    record.practice = practice;
    record.figures = m_figures;
    try {
        TypingHistory->Record(record);
    } catch (const GameError &error) {
        qWarning().noquote() << "The game could not be added to the history:" << error.message() << error.whereToLook();
        Comparison->setText(NotKeptText());
        return;
    }

    const bool fasterThanEver = beats(m_figures.charactersPerMinute(), before.charactersPerMinute);
    const std::optional<double> thisAccuracy = m_figures.accuracy();
    const bool moreAccurateThanEver = thisAccuracy && beats(*thisAccuracy, before.accuracy);
    if (before.games == 0)
        Comparison->setText(FirstGameText().arg(difficultyName));
    else if (fasterThanEver || moreAccurateThanEver)
        Comparison->setText(NewBestText(fasterThanEver, moreAccurateThanEver, difficultyName));
    else
        Comparison->setText(BestText()
                                .arg(difficultyName)
                                .arg(std::lround(before.charactersPerMinute.value_or(0)))
                                .arg(before.accuracy ? PercentText(std::lround(*before.accuracy))
                                                     : QStringLiteral("–")));
}

void GameFigures::showRunning()
{
    Speed->setText(SpeedCaption().arg(SpeedText(m_figures)));
    Accuracy->setText(AccuracyCaption().arg(AccuracyText(m_figures)));
}

void GameFigures::showMistake(qsizetype from)
{
    m_entry->markMistakeFrom(from);
}
