#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Fonts and colours of the game's elements; sizes are in pixels.
namespace Look {

enum Style { Plain = 0, Bold = 1, Underlined = 2, Italic = 4 };

void SetFont(QWidget *widget, int size, int style = Plain);
void SetTextColour(QWidget *widget, const QColor &colour);
// Bars and boxes keep the desktop's own look over the black page.
void SetDesktopLook(QWidget *widget);

inline const QColor White = QColor(0xFF, 0xFF, 0xFF);
inline const QColor Green = QColor(0x00, 0x80, 0x00);
inline const QColor Crimson = QColor(0xDC, 0x14, 0x3C);
inline const QColor RoyalBlue = QColor(0x41, 0x69, 0xE1);
inline const QColor Turquoise = QColor(0x40, 0xE0, 0xD0);

// The face of the string to type and of the entry; installed fonts stand in
// for it where it is missing.
inline constexpr const char *TypingFontFamily = "Palatino Linotype";
void RegisterTypingFontSubstitutes();

} // namespace Look
