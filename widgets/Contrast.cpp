/*
 * Turns colours into relative luminance and compares them as (lighter + 0.05) / (darker + 0.05),
 * so the order of the two arguments does not matter. ReadableOn() walks the colour's HSL lightness
 * in steps of 0.005 until that ratio is high enough.
 */
#include "widgets/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor ReadableOn(const QColor &colour, const QColor &background, double contrast)
{
    if (ContrastRatio(colour, background) >= contrast)
        return colour;
    const QColor hsl = colour.toHsl();
    // Towards white on a background darker than the middle grey, else
    // towards black; the end itself reads where no shade before it does.
    const double step = luminance(background) < 0.18 ? 0.005 : -0.005;
    for (double lightness = hsl.lightnessF(); lightness >= 0.0 && lightness <= 1.0; lightness += step) {
        const QColor shade = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(lightness));
        if (ContrastRatio(shade, background) >= contrast)
            return shade;
    }
    // At the switch point of 0.18 white gives 1.05 / 0.23, about 4.57, and black 0.23 / 0.05, 4.6:
    // either end meets the default 4.5, but not every higher contrast.
    return step > 0 ? QColor(Qt::white) : QColor(Qt::black);
}
