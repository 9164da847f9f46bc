#include "system/FontFormats.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <system_error>

namespace {

bool done = false;
// The reading begun ahead, on a thread of its own.
std::future<void> readingAhead;

// The desktop's own font settings, with one rule more. The fonts are gathered
// once, after the rule; the toolkit then takes this set as the one it finds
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

void StartLeavingOutType1Fonts()
{
    if (done || readingAhead.valid())
        return;
    try {
        readingAhead = std::async(std::launch::async, readFontSettings);
    } catch (const std::system_error &) {
        // No thread to be had: the settings are read when the faces are installed.
    }
}

void LeaveOutType1Fonts()
{
    if (done)
        return;
    done = true;
    if (readingAhead.valid())
        readingAhead.get();
    else
        readFontSettings();
}
