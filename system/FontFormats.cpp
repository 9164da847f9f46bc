#include "system/FontFormats.h"

#include <fontconfig/fontconfig.h>

namespace {

bool done = false;

// The desktop's own font settings, with one rule more. The fonts are gathered
// once, after the rule; Qt then takes this set as the one it finds
// already made.
void readFontSettings()
{
    FcConfig *config = FcInitLoadConfig();
    if (!config)
        return;
    static const char rule[] = R"(<?xml version="1.0"?>
<fontconfig>
  <selectfont>
    <rejectfont>
      <pattern>
        <patelt name="fontformat"><string>Type 1</string></patelt>
        <patelt name="slant"><const>roman</const></patelt>
      </pattern>
    </rejectfont>
  </selectfont>
</fontconfig>)";
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rule), FcTrue)
        && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

} // namespace

void LeaveOutType1Fonts()
{
    if (done)
        return;
    done = true;
    readFontSettings();
}
