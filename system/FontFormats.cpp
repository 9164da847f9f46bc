#include "system/FontFormats.h"

#include <fontconfig/fontconfig.h>

#include <pthread.h>
#include <sched.h>

namespace {

bool done = false;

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

// The reading begun ahead, on a thread of its own, made on another processor
// than the screen thread's. Made on the same one, as the system often places
// a new thread, it took that processor from the screen thread for
// milliseconds while the toolkit started: the toolkit was made 2 ms later.
class ReadingAhead
{
public:
    void start()
    {
        pthread_attr_t attributes;
        if (pthread_attr_init(&attributes) != 0)
            return;
        if (sched_getaffinity(0, sizeof m_processors, &m_processors) == 0) {
            cpu_set_t elsewhere = m_processors;
            const int here = sched_getcpu();
            if (here >= 0)
                CPU_CLR(here, &elsewhere);
            m_placed = CPU_COUNT(&elsewhere) > 0
                       && pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere) == 0;
        }
        m_started = pthread_create(&m_thread, &attributes, &ReadingAhead::read, this) == 0;
        pthread_attr_destroy(&attributes);
    }

    bool started() const { return m_started; }

    void wait()
    {
        if (m_started)
            pthread_join(m_thread, nullptr);
        m_started = false;
    }

    // The reading is not left running as the game ends before its faces were installed.
    ~ReadingAhead() { wait(); }

private:
    static void *read(void *self)
    {
        const auto *reading = static_cast<ReadingAhead *>(self);
        // Once running it may go anywhere the game may.
        if (reading->m_placed)
            sched_setaffinity(0, sizeof reading->m_processors, &reading->m_processors);
        readFontSettings();
        return nullptr;
    }

    pthread_t m_thread{};
    cpu_set_t m_processors{};
    bool m_placed = false;
    bool m_started = false;
};

ReadingAhead readingAhead;

} // namespace

void StartLeavingOutType1Fonts()
{
    if (done || readingAhead.started())
        return;
    // Without a thread to be had, the settings are read when the faces are installed.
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
