#pragma once

#include "windows/GameWindow.h"
#include "widgets/NextLetterLabel.h"
#include "progress/GameRules.h"

#include <optional>

class Announcer;
class GameFigures;
class OnScreenKeyboard;

class QLabel;
class QPushButton;
class QTimer;
class SoundPlayer;
class TypingLineEdit;

// The next string to type: random letters, as many as the chosen difficulty
// asks for, about half of them capitals when capital letters are on.
QString RandomWord();

// The timed game: type the strings dealt for 90 seconds to earn coins.
class TForm2 : public GameWindow
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    QPushButton *Button1;
    QPushButton *Button2;
    QLabel *Label1;
    QLabel *Coins;
    QLabel *Time;
    // The string to type, its next letter marked.
    NextLetterLabel *WordLabel;
    TypingLineEdit *WordEdit;
    QTimer *Timer1;
    SoundPlayer *MediaPlayer1;
    // Speed and accuracy under the entry; empty space in the layout otherwise.
    GameFigures *Figures;
    // The player's keyboard under the running figures, the next key lit.
    OnScreenKeyboard *Keyboard;

    // Whether the keyboard is shown; kept in the game's settings file, read
    // when first asked.
    bool KeyboardShown();
    void ShowKeyboard(bool shown);
    // Whether the strings deal more of the letters the player misses; kept
    // in the settings file, read when first asked.
    bool PracticeWeakLetters();
    void SetPracticeWeakLetters(bool on);
    // This game's weights of the letters; null while its strings are dealt
    // as without practice (practice off, or no letter missed lately).
    const LetterWeights *PracticeWeights() const { return m_weights ? &*m_weights : nullptr; }

    void WordEditTyping();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void connectHandlers();

    void PlaySound(const QString &fileName);
    // Puts the next string up and counts its reward.
    void DealWord();
    void ShowWord(const QString &word);
    // Marks the string's letter to type next, and lights its key.
    void ShowNextLetter();
    void EndGame();

    Announcer *m_news;
    std::optional<bool> m_keyboardShown;
    std::optional<bool> m_practice;
    std::optional<LetterWeights> m_weights;
};

extern TForm2 *Form2;
