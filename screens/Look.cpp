#include "screens/Look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include <fontconfig/fontconfig.h>

namespace {

// The look-alike faces come as OpenType and as Type 1 files of the same
// faces, and Qt would take whichever it meets first. The OpenType files are
// quicker to open and lighter to keep; this leaves the game only those.
const char OpenTypeLookAlikes[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont>
      <pattern>
        <patelt name="family"><string>Nimbus Sans</string></patelt>
        <patelt name="fontformat"><string>Type 1</string></patelt>
      </pattern>
      <pattern>
        <patelt name="family"><string>P052</string></patelt>
        <patelt name="fontformat"><string>Type 1</string></patelt>
      </pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

// Must run before the first text is measured: Qt reads the fonts once.
void PreferOpenTypeLookAlikes()
{
    FcConfig *config = FcInitLoadConfig();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(OpenTypeLookAlikes), FcTrue)
        && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

} // namespace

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
    PreferOpenTypeLookAlikes();
    QFont::insertSubstitutions(QString::fromLatin1(GameFontFamily),
                               {QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    QFont::insertSubstitutions(QString::fromLatin1(TypingFontFamily),
                               {QStringLiteral("Palatino"), QStringLiteral("P052"),
                                QStringLiteral("URW Palladio L"), QStringLiteral("TeX Gyre Pagella")});
    QApplication::setFont(QFont(QString::fromLatin1(GameFontFamily)));
}

} // namespace Look
