#include "screens/Look.h"

#include "widgets/Contrast.h"

#include "system/FontFormats.h"

#include <QApplication>
#include <QFont>
#include <QImageReader>
#include <QPixmap>
#include <QPalette>
#include <QWidget>


namespace Look {

namespace {

// The font set in one change: an entry lays its text out again at each.
void setFont(QWidget *widget, QFont font, int size, int style)
{
    font.setPixelSize(size);
    font.setBold(style & Bold);
    font.setUnderline(style & Underlined);
    font.setItalic(style & Italic);
    widget->setFont(font);
}

} // namespace

void SetFont(QWidget *widget, int size, int style)
{
    setFont(widget, widget->font(), size, style);
}

void SetTypingFont(QWidget *widget, int size, int style)
{
    setFont(widget, QFont(QString::fromLatin1(TypingFontFamily)), size, style);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QColor OnPage(const QColor &colour)
{
    return ReadableOn(colour, Qt::black);
}

void SetDesktopLook(QWidget *widget)
{
    // The application palette resolves no role of its own, so setting it as
    // it is would leave the widget with its window's black page and text.
    QPalette desktop = QApplication::palette();
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    widget->setPalette(desktop);
    widget->setAutoFillBackground(true);
}

QIcon IconOfPngs(const QString &files, std::initializer_list<int> sizes)
{
    // Read as PNGs, told so: left to find out a file's kind, even one named
    // as a PNG, Qt loads every picture decoder it has to ask each of them.
    QIcon icon;
    for (const int size : sizes) {
        QImageReader png(files.arg(size), "png");
        png.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(png.read()));
    }
    return icon;
}

void InstallGameFonts()
{
    LeaveOutType1Fonts();
    const QStringList gameStandIns = {QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                                      QStringLiteral("Arial"), QStringLiteral("Helvetica")};
    const QStringList typingStandIns = {QStringLiteral("Palatino"), QStringLiteral("P052"),
                                        QStringLiteral("URW Palladio L"),
                                        QStringLiteral("TeX Gyre Pagella")};
    // Where a face is not installed, Qt takes the first of its stand-ins that is.
    QFont::insertSubstitutions(QString::fromLatin1(GameFontFamily), gameStandIns);
    QFont::insertSubstitutions(QString::fromLatin1(TypingFontFamily), typingStandIns);
    QApplication::setFont(QFont(QString::fromLatin1(GameFontFamily)));
}

} // namespace Look
