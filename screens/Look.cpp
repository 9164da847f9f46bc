#include "screens/Look.h"

#include "widgets/Contrast.h"

#include "system/FontFormats.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QImageReader>
#include <QPixmap>
#include <QPalette>
#include <QWidget>


namespace Look {

namespace {

// The typing face as installed (InstallGameFonts).
QString typingFace = QString::fromLatin1(TypingFontFamily);

// The installed families, each named once. A family given by more than one
// foundry is listed once for each.
QStringList installedFamilies()
{
    QStringList installed = QFontDatabase::families();
    for (QString &family : installed)
        family = family.section(QStringLiteral(" ["), 0, 0);
    return installed;
}

// The first of a face and its stand-ins that is installed. Asked for by that
// name, it is found at once: asked for by a name nothing has, Qt
// first ranks every installed family as a stand-in for it (a tenth of what
// the game adds to the start). If none is installed, the face itself, and
// the desktop's choice for it.
QString installedFace(const QStringList &installed, const char *face, const QStringList &standIns)
{
    const QString wanted = QString::fromLatin1(face);
    for (const QString &family : QStringList{wanted} + standIns) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return wanted;
}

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
    setFont(widget, QFont(typingFace), size, style);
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
    // Anything that asks for the faces by their own names gets the same.
    QFont::insertSubstitutions(QString::fromLatin1(GameFontFamily), gameStandIns);
    QFont::insertSubstitutions(QString::fromLatin1(TypingFontFamily), typingStandIns);
    const QStringList installed = installedFamilies();
    typingFace = installedFace(installed, TypingFontFamily, typingStandIns);
    QApplication::setFont(QFont(installedFace(installed, GameFontFamily, gameStandIns)));
}

} // namespace Look
