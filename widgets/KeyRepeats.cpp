#include "widgets/KeyRepeats.h"

#include <QKeyEvent>

bool KeyRepeats::isRepeat(const QKeyEvent *press) const
{
    // Events made up without a moment (0) are never taken for repeats.
    return press->isAutoRepeat()
        || (press->key() == m_releasedKey && m_releasedAt != 0 && press->timestamp() == m_releasedAt);
}

void KeyRepeats::released(const QKeyEvent *release)
{
    m_releasedKey = release->key();
    m_releasedAt = release->timestamp();
}
