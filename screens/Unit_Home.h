#pragma once

#include "platform/GameWindow.h"

class QLabel;
class QPushButton;
class QTabWidget;
class ToggleSwitch;
class TypingLineEdit;

// The main window: choose a difficulty, the player's profile with the master
// totals and the capital-letters switch, and the About page.
class TForm1 : public GameWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The text of the difficulty button last clicked: "Easy", "Medium" or "Hard".
    QString Difficulty;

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

    void FormCreate();
    void DifficultyButtonOnClickExecute(QPushButton *button);
    void PlayerNameTyping();
    void Button5Click();
    void Button4Click();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QWidget *createHomeTab();
    QWidget *createProfileTab();
    QWidget *createAboutTab();
    void connectHandlers();
};

extern TForm1 *Form1;
