#pragma once

#include "windows/GameWindow.h"
#include "progress/GameRules.h"

class QLabel;
class QPushButton;
class QTabWidget;
class StatisticsPage;
class ToggleSwitch;
class TypingLineEdit;

// The main window: choose a difficulty, the player's profile with the master
// totals and the capital-letters switch, and the About page.
class TForm1 : public GameWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The difficulty of the button last clicked; none before the first click.
    ::Difficulty Difficulty = ::Difficulty::None;

    QTabWidget *TabControl1;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    TypingLineEdit *PlayerName;
    QLabel *TotalCoins;
    QLabel *TotalAliens;
    QPushButton *Button4;
    QPushButton *Button5;
    ToggleSwitch *Switch1;
    // Whether the game plays its sounds; kept in the game's settings file.
    ToggleSwitch *SoundsSwitch;
    // Whether the typing screen shows the keyboard; kept in the settings file.
    ToggleSwitch *KeyboardSwitch;
    ToggleSwitch *PracticeSwitch;
    // Made when its tab is first shown; nullptr until then.
    StatisticsPage *Statistics = nullptr;

    void FormCreate();
    void DifficultyButtonOnClickExecute(::Difficulty difficulty);
    void PlayerNameChange();
    void Switch1Toggle();
    void PlayerNameTyping();
    void Button5Click();
    void Button4Click();
    void SoundsSwitchClick();
    void KeyboardSwitchClick();
    void PracticeSwitchClick();

protected:
    void FormShow() override;
    // Closing the home window ends the game.
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createHomeTab();
    QWidget *createProfileTab();
    QWidget *createAboutTab();
    static QWidget *createAboutFacts();
    QWidget *createStatisticsTab();
    void connectHandlers();
    void showProgress();
};

extern TForm1 *Form1;
