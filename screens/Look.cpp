#include "screens/Look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace Look {

void SetFont(QWidget *widget, int size, int style)
{
    QFont font = widget->font();
    font.setPixelSize(size);
    font.setBold(style & Bold);
    font.setUnderline(style & Underlined);
    font.setItalic(style & Italic);
    widget->setFont(font);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QPalette DesktopPalette()
{
    QPalette desktop = QApplication::palette();
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    return desktop;
}

void RegisterTypingFontSubstitutes()
{
    QFont::insertSubstitutions(QString::fromLatin1(TypingFontFamily),
                               {QStringLiteral("Palatino"), QStringLiteral("P052"),
                                QStringLiteral("URW Palladio L"), QStringLiteral("TeX Gyre Pagella")});
}

} // namespace Look
