/*
 * Tells fresh presses from repeats by comparing each press with the last release noted, so
 * releases must be reported here for unmarked repeats to be caught.
 */
#include "widgets/KeyRepeats.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

bool isOneOf(const QKeyEvent *event, std::initializer_list<int> keys)
{
    return std::ranges::find(keys, event->key()) != keys.end();
}

} // namespace

bool KeyRepeats::takePress(QKeyEvent *event, std::initializer_list<int> keys, const std::function<void()> &press) const
{
    if (!isOneOf(event, keys))
        return false;
    event->accept();
    if (!isRepeat(event))
        press();
    return true;
}

bool KeyRepeats::takeRelease(QKeyEvent *event, std::initializer_list<int> keys)
{
    if (!isOneOf(event, keys))
        return false;
    event->accept();
    released(event);
    return true;
}

// Space released at 5000 and pressed at 5000 is a repeat; pressed at 5001, or another key at 5000,
// it is a new press.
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
