#include "screens/Unit_Typing.h"

#include "windows/Dialogs.h"
#include "windows/Handler.h"
#include "widgets/Announcer.h"
#include "widgets/LabelNumber.h"
#include "widgets/NextLetterLabel.h"
#include "widgets/OnScreenKeyboard.h"
#include "sound/SoundPlayer.h"
#include "system/DesktopKeymap.h"
#include "widgets/TypingLineEdit.h"
#include "widgets/WhenFirstShown.h"
#include "progress/GameHistory.h"
#include "progress/GameRules.h"
#include "progress/GameSettings.h"
#include "progress/WeakLetters.h"
#include "progress/Progress.h"
#include "progress/Unit_Savegame.h"
#include "screens/CountsBar.h"
#include "screens/GameFigures.h"
#include "screens/HeaderBar.h"
#include "screens/Look.h"
#include "screens/Game.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TForm2 *Form2 = nullptr;

namespace {

QString StartMessage()
{
    return TForm2::tr("When you press [OK] the game will start! Good Luck!");
}

QString HelpText()
{
    return TForm2::tr(
        "Type the words in the shortest time possible! You have 90 seconds. "
        "Earn coins by typing correctly and use it to buy aliens.");
}

QString EarnedMessage()
{
    return TForm2::tr("Congratulations! You earned %1 coins.");
}

QString ScreenName()
{
    return TForm2::tr("Zephyrand – Typing");
}

// Read out with the string itself, so a screen reader tells what it is for.
QString WordLabelDescription()
{
    return TForm2::tr("Word to type");
}

QString KeyboardName()
{
    return TForm2::tr("Keyboard", "the picture of the player's keyboard on the typing screen");
}

QString KeyboardDescription()
{
    return TForm2::tr("The key to press next is lit, with Shift for a capital.");
}

const QString TypeSound = QStringLiteral("type.wav");
const QString CorrectSound = QStringLiteral("word_correct.wav");

constexpr int TickMilliseconds = 1000;

int Reward()
{
    return RewardOf(Form1->Difficulty);
}

QWidget *wordBar()
{
    auto *bar = new QWidget;
    Look::SetDesktopLook(bar);
    bar->setFixedHeight(49);
    return bar;
}

} // namespace

QString RandomWord()
{
    return RandomLetters(Form1->Difficulty, GameProgress->isOn(Progress::CapitalLetters),
                         Form2 ? Form2->PracticeWeights() : nullptr);
}

TForm2::TForm2(QWidget *parent)
    : GameWindow(Placement::CentredOverMainWindow, parent)
    , Label1(new QLabel(tr("Typing Easy")))
    , WordLabel(new NextLetterLabel)
    , WordEdit(new TypingLineEdit)
    , Timer1(new QTimer(this))
    , MediaPlayer1(new SoundPlayer(this))
    , Figures(new GameFigures(WordEdit))
    , Keyboard(new OnScreenKeyboard)
    , m_news(new Announcer(this))
{
    setAccessibleName(ScreenName());
    // In the buttons' face until the screen first shows and loads the string's.
    Look::SetFont(WordEdit, 24);
    Label1->setAlignment(Qt::AlignCenter);
    Look::SetFont(Label1, 24, Look::Bold);
    auto *header = new HeaderBar(Label1);
    Button1 = header->backButton();
    Button2 = header->helpButton();

    auto *scores = new CountsBar({tr("Coins:"), Look::Green},
                                 {tr("Time:"), Look::Crimson});
    Coins = scores->leftCount();
    Time = scores->rightCount();

    QWidget *wordArea = wordBar();
    auto *wordLayout = new QHBoxLayout(wordArea);
    wordLayout->addWidget(WordLabel, 0, Qt::AlignCenter);
    WordLabel->setAccessibleDescription(WordLabelDescription());

    WordEdit->setFixedHeight(35);
    // The face of the string is loaded when the screen first shows, not at
    // the start of the game, whose first screen does not use it.
    WhenFirstShown(this, [this] {
        Look::SetTypingFont(WordLabel, 22, Look::Bold);
        Look::SetTypingFont(WordEdit, 20);
    });
    WordEdit->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
    Keyboard->setAccessibleName(KeyboardName());
    Keyboard->setAccessibleDescription(KeyboardDescription());
    Keyboard->hide();
    Figures->ShowUnderTheRunningFigures(Keyboard);
    ShowWord(QString());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(scores);
    layout->addWidget(wordArea);
    auto *entryRow = new QHBoxLayout;
    entryRow->setContentsMargins(5, 5, 5, 5);
    entryRow->addWidget(WordEdit);
    layout->addLayout(entryRow);
    layout->addWidget(Figures, 1);

    // The entry is first in the order of Tab; the header's buttons never
    // take the keyboard by a click. Each game gives it to the entry as it
    // starts (FormShow).
    WordEdit->setFocus();
    setTabOrder(WordEdit, Button1);
    setTabOrder(Button1, Button2);

    // A coarse timer may fire a little early; every second of a game is a full one.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(TickMilliseconds);
    MediaPlayer1->setFileName(TypeSound);
    connectHandlers();
}

void TForm2::connectHandlers()
{
    ConnectHandler(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    ConnectHandler(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    ConnectHandler(WordEdit, &TypingLineEdit::typing, this, &TForm2::WordEditTyping);
    ConnectHandler(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
}

bool TForm2::KeyboardShown()
{
    if (!m_keyboardShown)
        m_keyboardShown = GameSettings::read().keyboardShown;
    return *m_keyboardShown;
}

void TForm2::ShowKeyboard(bool shown)
{
    m_keyboardShown = shown;
    Keyboard->setVisible(shown && isVisible());
}

bool TForm2::PracticeWeakLetters()
{
    if (!m_practice)
        m_practice = GameSettings::read().practiceWeakLetters;
    return *m_practice;
}

void TForm2::SetPracticeWeakLetters(bool on)
{
    m_practice = on;
}

void TForm2::FormShow()
{
    // The misses are read once a game, as it starts, never while it runs;
    // the history is not read at all without practice.
    m_weights.reset();
    if (PracticeWeakLetters() && TypingHistory)
        m_weights = WeakLetters::WeightsOf(TypingHistory->games());
    // The keymap is read at each start, so a layout chosen between games is
    // the one drawn; not at all while the keyboard is not wanted.
    const bool keyboard = KeyboardShown();
    if (keyboard)
        Keyboard->setKeys(DesktopKeyboardLayout());
    Keyboard->setVisible(keyboard);
    ShowMessage(StartMessage());
    // Whatever had the keyboard when the last game ended ("<<", the help
    // button, the end box), this game's keys go to the entry.
    WordEdit->setFocus(Qt::OtherFocusReason);
    ShowValue(Time, 0);
    ShowValue(Coins, GameProgress->isOn(Progress::CapitalLetters) ? CapitalLettersBonus : 0);
    WordEdit->clear();
    Figures->StartGame();
    DealWord();
    // start() always begins a full interval, also right after the last game was left.
    Timer1->start();
}

void TForm2::WordEditTyping()
{
    const QString slip = Figures->EntryTyped(WordLabel->text());
    if (!slip.isEmpty())
        m_news->announce(slip);
    ShowNextLetter();
    PlaySound(TypeSound);
    if (WordEdit->text() == WordLabel->text()) {
        PlaySound(CorrectSound);
        WordEdit->clear();
        Figures->StringCompleted();
        DealWord();
        // A screen reader hears the first string of a game with the entry,
        // as the start box gives it the keyboard back; each next one as it
        // is dealt, while the keyboard stays in the entry.
        m_news->announce(SpeltOut(WordLabel->text()));
    }
}

void TForm2::Timer1Timer()
{
    const int seconds = AddToValue(Time, 1);
    Figures->ClockTicked(seconds);
    if (seconds == GameSeconds)
        EndGame();
}

void TForm2::Button1Click()
{
    Leave();
    Timer1->stop();
}

void TForm2::Button2Click()
{
    ShowMessage(HelpText());
}

void TForm2::FormClose()
{
    // Closing the window ends the game as "<<" does, so no game runs on unseen.
    Button1Click();
}

void TForm2::PlaySound(const QString &fileName)
{
    MediaPlayer1->setFileName(fileName);
    MediaPlayer1->play();
}

void TForm2::DealWord()
{
    ShowWord(RandomWord());
    AddToValue(Coins, Reward());
}

void TForm2::ShowWord(const QString &word)
{
    WordLabel->setText(word);
    ShowNextLetter();
    // The entry is named after the string, letter by letter, so that a
    // screen reader tells how to type it whenever it reads the entry.
    WordEdit->setAccessibleName(word.isEmpty() ? WordLabelDescription() : SpeltOut(word));
}

void TForm2::ShowNextLetter()
{
    const QString entry = WordEdit->text();
    const QString word = WordLabel->text();
    const qsizetype next = TypingFigures::RightLength(entry, word);
    WordLabel->markNextLetter(next);
    if (Keyboard->isHidden())
        return;
    // With a mistake in the entry, the key to press is the one that takes it away.
    if (!TypingFigures::EntryIsRight(entry, word))
        Keyboard->lightCharacter(u'\b');
    else
        Keyboard->lightCharacter(next < word.size() ? word[next] : QChar());
}

void TForm2::EndGame()
{
    Timer1->stop();
    GameProgress->BankCoins(ValueOf(Coins));
    // The result is on disk before the player reads it, so a crash or a power
    // cut while the box is open loses nothing. A save that fails here is made
    // again after the box, which reports its error as every save does.
    try {
        SaveProgress();
    } catch (const GameError &) {
    }
    Figures->GameEnded(Form1->Difficulty, GameProgress->isOn(Progress::CapitalLetters), m_weights.has_value());
    ShowMessage(EarnedMessage().arg(Coins->text()));
    ShowValue(Time, 0);
    ShowValue(Coins, 0);
    ShowWord(QString());
    WordEdit->clear();
    Leave();
    SaveProgress();
}
