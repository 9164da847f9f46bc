#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// What one timed game tells about the player's typing, counted from the
// game's own keystrokes, and the figures a player reads from it. Every figure
// is defined here and nowhere else.
//
// A letter keystroke is an edit of the entry that adds letters (typing, or a
// paste); Backspace, Delete and cuts add none and are not counted. A letter
// added is right when the entry, up to and including it, is the beginning of
// the string to type; otherwise it is an error, and stays one when the player
// deletes and types it again (the right letter then counts as right, too).
class TypingFigures
{
public:
    // Letters the game deals: a to z and A to Z.
    static constexpr int LetterCount = 52;

    int seconds = 0;
    int letterKeys = 0;
    int rightKeys = 0;
    int strings = 0;
    // How often each letter of the string was missed, a to z then A to Z.
    std::array<int, LetterCount> misses{};

    // Counts the edit that turned `before` into `after` while `target` was
    // the string to type. Gives whether the entry now holds a mistake.
    bool CountEdit(QStringView before, QStringView after, QStringView target);

    int errors() const { return letterKeys - rightKeys; }
    // Right letters per minute of the game's clock; 0 before its first second.
    double charactersPerMinute() const;
    // A word is five characters.
    double wordsPerMinute() const;
    // Right letters in percent of all letter keystrokes; none without any.
    std::optional<double> accuracy() const;
    // The letters missed most often, most first (the earlier letter first
    // between equals), at most `count` of them: "e, T, q". Empty for none.
    QString mostMissed(int count = 3) const;

    // A key of `misses` for a letter; -1 for anything else.
    static int LetterIndex(QChar letter);
    static QChar LetterAt(int index);

    // True when the entry is the beginning of the string (or the whole of it).
    static bool EntryIsRight(QStringView entry, QStringView target);
    // How many letters of the entry, from its start, match the string.
    static qsizetype RightLength(QStringView entry, QStringView target);

    // A wrong letter an edit added: where, what was typed, and the letter of
    // the string in its place (null past the string's end).
    struct Slip
    {
        qsizetype at = -1;
        QChar typed;
        QChar wanted;

        bool happened() const { return at >= 0; }
    };
    // The first wrong letter among those the edit from `before` to `after`
    // added; none when every letter it added was right.
    static Slip FirstSlip(QStringView before, QStringView after, QStringView target);

    friend bool operator==(const TypingFigures &, const TypingFigures &) = default;
};

// The figures as the game shows them, rounded as the player reads them, in the
// player's language. The history file never holds them.
QString SpeedText(const TypingFigures &figures);     // "112 characters a minute (22 words)"
QString AccuracyText(const TypingFigures &figures);  // "96%", or "–" without a letter keystroke
QString PercentText(long percent);                   // "96%"
