#include "screens/Game.h"

#include "windows/Dialogs.h"
#include "windows/Handler.h"
#include "windows/ModalDialogs.h"
#include "sound/SoundPlayer.h"
#include "progress/GameHistory.h"
#include "progress/GameSettings.h"
#include "progress/Progress.h"
#include "progress/Unit_Savegame.h"
#include "screens/FocusRing.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstdio>

namespace {

// The one ring that shows the player where the keyboard is; it lives in
// the screen of the control it rings.
QPointer<FocusRing> keyboardRing;

// Told in English on standard error, as every report there is; the player's
// box asks in the player's language.
constexpr char NotSaved[] = QT_TRANSLATE_NOOP("Game", "Your latest progress could not be saved.");

QString QuitWithoutSaving()
{
    return QCoreApplication::translate("Game", NotSaved) + u' '
           + QCoreApplication::translate("Game", "Quit without saving it?");
}

// A second request to quit while the first is still saving or asking waits
// for that one's outcome.
bool quitting = false;

// What every ending keeps: the coins of an open tapping visit and the progress
// on disk. The save is written after any the name field still has under way,
// and waited for.
void bankAndSave()
{
    if (Form4->isVisible())
        Form4->BankVisit();
    SaveProgress();
}

// A save of the name field that failed, told in a box that leaves the keys
// in the name field while the player types on.
void tellFailedSave()
{
    if (const std::optional<GameError> failure = TakeFailedSave())
        ShowErrorBoxAside(*failure);
}

template <typename T>
void destroy(T *&object)
{
    delete object;
    object = nullptr;
}

} // namespace

void StartGame()
{
    RemoveLeftoverSaves();
    // The player's choice of sounds is read when the first sound is wanted,
    // after the home screen is on the screen.
    SoundPlayer::askWhetherSoundsOn([] { return GameSettings::read().soundsOn; });
    GameProgress = new Progress;
    // Nothing is read from the history's file before a game or the
    // Statistics tab needs it.
    TypingHistory = new GameHistory(HistoryFileName);
    // Made before any screen shows, so it rings the first control the
    // keyboard goes to.
    keyboardRing = new FocusRing;
    Form1 = new TForm1;
    Form1->FormCreate(); // the default save file, where there is none
    Form1->makeMainWindow();
    Form2 = new TForm2; // loads "type.wav"
    Form3 = new TForm3; // loads "buy.wav"
    Form4 = new TForm4;
    Form5 = new TForm5; // loads "buy.wav"
    Form1->Open(); // its show hook loads the save file
    // Last, so that a start that stops leaves no writer behind.
    StartSaves();
    ConnectHandler(GameSaves(), &SaveWriter::failed, Form1, tellFailedSave);
}

void QuitGame()
{
    if (quitting)
        return;
    quitting = true;
    const bool saved = RunHandler(bankAndSave);
    const bool quit = saved || AskQuestion(QuitWithoutSaving());
    quitting = false;
    // Ends the event loop without closing the other screens: their own close
    // hooks must not run after the home window's.
    if (quit)
        QCoreApplication::exit(0);
}

void QuitGameWithoutAsking()
{
    // Ending the event loop ends every box's loop with it (boxes opened later
    // return at once), so the program ends whatever the player was shown.
    try {
        bankAndSave();
        QCoreApplication::exit(0);
    } catch (const GameError &error) {
        std::fprintf(stderr, "%s\n%s\n", NotSaved, qPrintable(ErrorReportText(error)));
        QCoreApplication::exit(1);
    }
}

void DestroyScreens()
{
    EndSaves(); // after its last write
    // Wherever it rings a control now, it goes before that control's screen.
    delete keyboardRing.data();
    destroy(Form5);
    destroy(Form4);
    destroy(Form3);
    destroy(Form2);
    destroy(Form1);
    destroy(GameProgress);
    destroy(TypingHistory);
    quitting = false;
}
