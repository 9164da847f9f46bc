#include "screens/Look.h"

#include "system/FontFormats.h"
#include "widgets/TypingLineEdit.h"

#include <QApplication>
#include <QFont>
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

TypingLineEdit *MadeInFont(int size, int style)
{
    const QFont application = QGuiApplication::font();
    QFont face = application;
    face.setPixelSize(size);
    QGuiApplication::setFont(face);
    auto *made = new TypingLineEdit;
    QGuiApplication::setFont(application);
    SetFont(made, size, style);
    return made;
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

void InstallGameFonts()
{
    LeaveOutType1Fonts();
    QFont::insertSubstitutions(QString::fromLatin1(GameFontFamily),
                               {QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    QFont::insertSubstitutions(QString::fromLatin1(TypingFontFamily),
                               {QStringLiteral("Palatino"), QStringLiteral("P052"),
                                QStringLiteral("URW Palladio L"), QStringLiteral("TeX Gyre Pagella")});
    QApplication::setFont(QFont(QString::fromLatin1(GameFontFamily)));
}

} // namespace Look
