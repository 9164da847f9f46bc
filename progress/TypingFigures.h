#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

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
    // How often each letter was the one to type when a letter was added:
    // right or missed, so a letter's miss rate is misses over this.
    std::array<int, LetterCount> aimed{};
    // The milliseconds from the right letter before to each right letter,
    // summed, and how many letters were timed: only a letter typed on its
    // own after another of its string, so neither the reading of a new
    // string nor a paste counts as typing time.
    std::array<int, LetterCount> paceMilliseconds{};
    std::array<int, LetterCount> paced{};

    // What was typed in place of a letter, and how often.
    struct StandIn
    {
        int wanted = 0; // a key of `misses`
        char16_t typed = 0;
        int count = 0;

        friend bool operator==(const StandIn &, const StandIn &) = default;
    };
    // In the order first typed. A game keeps at most MostStandIns kinds
    // (each letter for each other is far more than anyone types): room for
    // them is made as a game starts, so a keystroke never waits on memory.
    std::vector<StandIn> typedInstead{};
    static constexpr int MostStandIns = 256;

    // Where the clock of the running game stood at its last right letter;
    // the game's own state, not one of its figures.
    struct LastRight
    {
        qint64 at = -1;
        friend bool operator==(const LastRight &, const LastRight &) { return true; }
    } lastRight{};

    // Makes room for a game's stand-ins.
    void StartGame();
    // Counts the edit that turned `before` into `after` while `target` was
    // the string to type, `milliseconds` into the game (negative: untimed).
    // Gives whether the entry now holds a mistake.
    bool CountEdit(QStringView before, QStringView after, QStringView target, qint64 milliseconds = -1);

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

private:
    void countStandIn(int wanted, char16_t typed);
};

// The figures as the game shows them, rounded as the player reads them, in the
// player's language. The history file never holds them.
QString SpeedText(const TypingFigures &figures);     // "112 characters a minute (22 words)"
QString AccuracyText(const TypingFigures &figures);  // "96%", or "–" without a letter keystroke
QString PercentText(long percent);                   // "96%"
