#pragma once

#include <QString>

#include <initializer_list>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Texts that must fit their places. The screens were laid out for the URW
// faces; where a stand-in face draws a caption wider than its place, the
// caption gets a smaller font until it fits, so with the game's own faces
// nothing changes. Counts never shrink: what stands next to them makes room.

// The widest text a count shows: eleven characters, "-2147483648".
QString WidestCount();
// How wide a label must be to show the widest count at its font.
int WidthForCounts(const QLabel *label);

// The width the label's text takes at its font, without its margins.
int TextWidth(const QLabel *label);
// Shrinks the labels' fonts together until their texts take at most width.
void FitTexts(std::initializer_list<QLabel *> labels, int width);
// Shrinks the font until the text fits inside the button's frame.
void FitButton(QPushButton *button);
// Shrinks the font until the note's last line ends inside it, and turns its
// scroll bar off: the note always shows whole.
void FitNote(QPlainTextEdit *note);
