#pragma once

#include <QString>
#include <QStringList>

// The game's own settings, in a file of their own in the game folder: the
// save file keeps the player's progress and nothing else. The file is an INI
// file, a "[General]" section of "Name=value" lines. A setting the file does
// not hold, or holds damaged, has its default; a file that is missing or
// cannot be read gives every default, and the game goes on.
inline const QString SettingsFileName = QStringLiteral("Settings.ini");

struct GameSettings
{
    // Whether the game plays its sounds.
    bool soundsOn = true;
    // Whether the typing screen shows the keyboard.
    bool keyboardShown = true;
    // Whether the strings deal more of the letters the player misses.
    bool practiceWeakLetters = false;

    // Reads the settings from the file in the working directory.
    static GameSettings read();
    // Replaces the file with these settings. Throws GameError with the reason
    // when it cannot be written.
    void write() const;

    static GameSettings fromLines(const QStringList &lines);
    QStringList lines() const;
};
