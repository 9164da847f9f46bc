#include "base/KeyboardLayout.h"

#include <array>

namespace {

using Finger = KeyboardLayout::Finger;

// The finger of each of a row's keys, counted from the row's first letter
// key or digit: the columns of touch typing, the same on every row.
constexpr std::array<Finger, 13> ColumnFingers = {
    Finger::LeftPinky,  Finger::LeftRing,    Finger::LeftMiddle, Finger::LeftIndex, Finger::LeftIndex,
    Finger::RightIndex, Finger::RightIndex,  Finger::RightMiddle, Finger::RightRing, Finger::RightPinky,
    Finger::RightPinky, Finger::RightPinky,  Finger::RightPinky,
};

QByteArray keyName(const char *row, int column)
{
    return QByteArray(row) + QByteArray::number(column).rightJustified(2, '0');
}

// US QWERTY, a row's characters alone and then with Shift, key by key from
// the row's first key that types one.
struct UsRow
{
    const char *alone;
    const char *shifted;
};
constexpr std::array<UsRow, 4> UsRows = {{
    {"`1234567890-=", "~!@#$%^&*()_+"},
    {"qwertyuiop[]\\", "QWERTYUIOP{}|"},
    {"asdfghjkl;'", "ASDFGHJKL:\""},
    {"<zxcvbnm,./", ">ZXCVBNM<>?"},
}};

} // namespace

KeyboardLayout KeyboardLayout::Unmapped()
{
    KeyboardLayout layout;
    const auto add = [&layout](const QByteArray &name, int row, double x, double width, Finger finger) {
        layout.m_byName.insert(name, int(layout.m_keys.size()));
        layout.m_keys.append({name, row, x, width, finger, {}, {}});
    };
    // The digits' row: the key left of 1, twelve keys, Backspace.
    add("TLDE", 0, 0, 1, Finger::LeftPinky);
    for (int column = 1; column <= 12; ++column)
        add(keyName("AE", column), 0, column, 1, ColumnFingers[column - 1]);
    add("BKSP", 0, 13, 2, Finger::RightPinky);
    // The top letters' row: Tab, twelve keys, the backslash key.
    add("TAB", 1, 0, 1.5, Finger::LeftPinky);
    for (int column = 1; column <= 12; ++column)
        add(keyName("AD", column), 1, 0.5 + column, 1, ColumnFingers[column - 1]);
    add("BKSL", 1, 13.5, 1.5, Finger::RightPinky);
    // The home row: Caps Lock, eleven keys, Return.
    add("CAPS", 2, 0, 1.75, Finger::LeftPinky);
    for (int column = 1; column <= 11; ++column)
        add(keyName("AC", column), 2, 0.75 + column, 1, ColumnFingers[column - 1]);
    add("RTRN", 2, 12.75, 2.25, Finger::RightPinky);
    // The bottom row: Shift, the key beside it on 105-key keyboards, ten keys, Shift.
    add("LFSH", 3, 0, 1.25, Finger::LeftPinky);
    add("LSGT", 3, 1.25, 1, Finger::LeftPinky);
    for (int column = 1; column <= 10; ++column)
        add(keyName("AB", column), 3, 1.25 + column, 1, ColumnFingers[column - 1]);
    add("RTSH", 3, 12.25, 2.75, Finger::RightPinky);
    add("SPCE", 4, 4, 6, Finger::Thumb);
    layout.setCharacters("SPCE", QStringLiteral(" "), QStringLiteral(" "));
    return layout;
}

KeyboardLayout KeyboardLayout::UsQwerty()
{
    KeyboardLayout layout = Unmapped();
    std::array<QList<QByteArray>, 4> names = {
        QList<QByteArray>{"TLDE"}, QList<QByteArray>{}, QList<QByteArray>{}, QList<QByteArray>{"LSGT"}};
    for (int column = 1; column <= 12; ++column) {
        names[0].append(keyName("AE", column));
        names[1].append(keyName("AD", column));
    }
    names[1].append("BKSL");
    for (int column = 1; column <= 11; ++column)
        names[2].append(keyName("AC", column));
    for (int column = 1; column <= 10; ++column)
        names[3].append(keyName("AB", column));
    for (std::size_t row = 0; row < UsRows.size(); ++row) {
        const QString alone = QString::fromLatin1(UsRows[row].alone);
        const QString shifted = QString::fromLatin1(UsRows[row].shifted);
        for (qsizetype i = 0; i < names[row].size(); ++i)
            layout.setCharacters(names[row][i], alone.mid(i, 1), shifted.mid(i, 1));
    }
    return layout;
}

int KeyboardLayout::indexOf(const QByteArray &name) const
{
    return m_byName.value(name, -1);
}

const KeyboardLayout::Key *KeyboardLayout::key(const QByteArray &name) const
{
    const int index = indexOf(name);
    return index < 0 ? nullptr : &m_keys[index];
}

void KeyboardLayout::setCharacters(const QByteArray &name, const QString &alone, const QString &shifted)
{
    const int index = indexOf(name);
    if (index < 0)
        return;
    m_keys[index].alone = alone;
    m_keys[index].shifted = shifted;
}

KeyboardLayout::Stroke KeyboardLayout::strokeOf(QChar character) const
{
    if (character == u'\b')
        return {indexOf("BKSP"), false};
    const auto gives = [character](const QString &characters) {
        return characters.size() == 1 && characters.front() == character;
    };
    // A character given alone is typed so, even where another key gives it with Shift.
    for (int i = 0; i < m_keys.size(); ++i) {
        if (gives(m_keys[i].alone))
            return {i, false};
    }
    for (int i = 0; i < m_keys.size(); ++i) {
        if (gives(m_keys[i].shifted))
            return {i, true};
    }
    return {};
}

int KeyboardLayout::shiftFor(int key) const
{
    return indexOf(isLeftHand(m_keys[key].finger) ? "RTSH" : "LFSH");
}
