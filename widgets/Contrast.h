#pragma once

#include <QColor>

// How far apart two colours stand for the eye: 1 (alike) to 21 (black and
// white), by their relative luminance, as the web's accessibility guidelines
// measure it.
double ContrastRatio(const QColor &a, const QColor &b);

// The colour itself where it reads at least that well on the background, else
// the nearest shade of its hue that does: lighter on a dark background,
// darker on a light one.
QColor ReadableOn(const QColor &colour, const QColor &background, double contrast = 4.5);
