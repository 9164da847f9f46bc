#pragma once

#include <QString>

// Numbers are shown as plain decimal text; these read and write them.

// Reads a whole text as a 32-bit integer: leading blanks, an optional sign,
// then decimal digits or hexadecimal digits after "$", "x", "X", "0x" or "0X",
// and nothing after the digits. Throws GameError otherwise.
int StrToInt(const QString &text);

QString IntToStr(int value);

// Totals stop at the 32-bit limits instead of flipping sign.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);
