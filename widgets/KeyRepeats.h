#pragma once

#include <QtGlobal>

class QKeyEvent;

// Tells a player's own presses of a key from the repeats of a key held down.
// The toolkit marks most repeats; on X11 some come as a release and a press
// of the same moment that it leaves unmarked.
class KeyRepeats
{
public:
    bool isRepeat(const QKeyEvent *press) const;
    void released(const QKeyEvent *release);

private:
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};
