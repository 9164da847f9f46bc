#include "system/FontFormats.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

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

// The reading begun ahead, on a thread of its own. It is not left running as
// the game ends before its faces were installed.
class ReadingAhead
{
public:
    void start()
    {
        try {
            m_thread = std::thread(readFontSettings);
        } catch (const std::system_error &) {
            // Without a thread to be had, the settings are read when the faces are installed.
        }
    }
    bool started() const { return m_thread.joinable(); }
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    ~ReadingAhead() { wait(); }

private:
    std::thread m_thread;
};

ReadingAhead readingAhead;

} // namespace

void StartLeavingOutType1Fonts()
{
    if (!done && !readingAhead.started())
        readingAhead.start();
}

void LeaveOutType1Fonts()
{
    if (done)
        return;
    done = true;
    if (readingAhead.started())
        readingAhead.wait();
    else
        readFontSettings();
}
