#pragma once

#include "progress/Unit_Savegame.h"

#include <QCoreApplication>
#include <QEvent>

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process may grow past a few bytes: writes
// fail as on a full disk. Root ignores permissions, but not this limit. The
// game's saves asked for meanwhile meet the full disk too: the limit ends
// once they are written, and their failure has been told to the screens.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes = 8)
        : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_original);
        rlimit small = m_original;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }

    ~FileSizeLimit()
    {
        WaitForSaves();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        setrlimit(RLIMIT_FSIZE, &m_original);
        std::signal(SIGXFSZ, m_oldHandler);
    }

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    void (*m_oldHandler)(int);
    rlimit m_original{};
};
