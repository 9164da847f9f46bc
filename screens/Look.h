#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>

class QWidget;

// Fonts and colours of the game's elements; sizes are in pixels.
namespace Look {

enum Style { Plain = 0, Bold = 1, Underlined = 2, Italic = 4 };

void SetFont(QWidget *widget, int size, int style = Plain);
// The same in the face of the string to type.
void SetTypingFont(QWidget *widget, int size, int style = Plain);
void SetTextColour(QWidget *widget, const QColor &colour);
// Bars and boxes keep the desktop's own look over the black page.
void SetDesktopLook(QWidget *widget);
// An icon of PNGs the build drew, one a size: `files` holds "%1" where the
// size stands in each file's name.
QIcon IconOfPngs(const QString &files, std::initializer_list<int> sizes);

inline const QColor White = QColor(0xFF, 0xFF, 0xFF);
inline const QColor Green = QColor(0x00, 0x80, 0x00);
inline const QColor Crimson = QColor(0xDC, 0x14, 0x3C);
inline const QColor RoyalBlue = QColor(0x41, 0x69, 0xE1);
inline const QColor Turquoise = QColor(0x40, 0xE0, 0xD0);
// The game's colour where it stands on the black page: green and royal blue
// are a shade lighter there, as little as reads at 4.5:1.
QColor OnPage(const QColor &colour);

// The faces the screens were laid out for: a plain sans-serif for everything,
// a Palatino for the string to type and the entry. Installed look-alikes
// stand in where they are missing, so the texts fit their places. Upright
// faces are read from OpenType files, not Type 1 ones (FontFormats): must be
// installed before Qt first looks for a font.
inline constexpr const char *GameFontFamily = "Segoe UI";
inline constexpr const char *TypingFontFamily = "Palatino Linotype";
void InstallGameFonts();

} // namespace Look
