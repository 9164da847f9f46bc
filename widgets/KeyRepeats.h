#pragma once

#include <QtGlobal>

#include <functional>
#include <initializer_list>

class QKeyEvent;

// Presses a control once for each press of its keys, however long a key is
// held down: tells a player's own presses from the repeats of a key held
// down. Qt marks most repeats; on X11 some come as a release and a
// press of the same moment that it leaves unmarked.
class KeyRepeats
{
public:
    // A press of one of `keys` is the control's: it is accepted, and `press`
    // runs unless the press repeats a key held down. Other keys are left to
    // the control (false).
    bool takePress(QKeyEvent *event, std::initializer_list<int> keys, const std::function<void()> &press) const;
    // The same for the release of one of `keys`, noted for the next press.
    bool takeRelease(QKeyEvent *event, std::initializer_list<int> keys);
    // Notes the release of any key; the control still handles it.
    void released(const QKeyEvent *release);

private:
    bool isRepeat(const QKeyEvent *press) const;

    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};
