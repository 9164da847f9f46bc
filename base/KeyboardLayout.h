#pragma once

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QList>
#include <QString>

// The keys of a desktop keyboard as they lie, and the characters each gives
// without and with Shift under the player's keymap. Keys are known by their
// place, named as the X keyboard extension names them ("AD01" is the first
// letter key of the top letter row, q on QWERTY, a on AZERTY). The places are
// those of a 105-key keyboard; the characters are the keymap's.
class KeyboardLayout
{
public:
    // The fingers of touch typing, each with its own keys.
    enum class Finger { LeftPinky, LeftRing, LeftMiddle, LeftIndex, Thumb, RightIndex, RightMiddle, RightRing, RightPinky };

    struct Key
    {
        QByteArray name;
        int row = 0;
        // Place and width in widths of a letter key, from the row's left.
        double x = 0;
        double width = 1;
        Finger finger = Finger::LeftPinky;
        // What the key gives alone and with Shift; empty for none (Shift,
        // Tab and the other keys that type no character).
        QString alone;
        QString shifted;
    };

    // Where a character is typed: the key, and whether with Shift.
    struct Stroke
    {
        int key = -1;
        bool shift = false;

        bool found() const { return key >= 0; }
    };

    // The widest row, in widths of a letter key.
    static constexpr double RowWidth = 15;
    static constexpr int Rows = 5;

    // US QWERTY: the keymap of a desktop that tells none.
    static KeyboardLayout UsQwerty();
    // The keys in their places, giving nothing yet.
    static KeyboardLayout Unmapped();

    const QList<Key> &keys() const { return m_keys; }
    int indexOf(const QByteArray &name) const;
    const Key *key(const QByteArray &name) const;
    // Gives the key `name` its characters; keys the game does not draw are passed over.
    void setCharacters(const QByteArray &name, const QString &alone, const QString &shifted);

    // The key and Shift that type `character` (Backspace for '\b'); not found
    // for one no key gives.
    Stroke strokeOf(QChar character) const;
    // The Shift to hold with a key: the other hand's, as touch typing has it.
    int shiftFor(int key) const;

    static bool isLeftHand(Finger finger) { return finger < Finger::Thumb; }

private:
    QList<Key> m_keys;
    QHash<QByteArray, int> m_byName;
};
