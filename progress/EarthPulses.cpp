#include "progress/EarthPulses.h"

#include <algorithm>

EarthPulses::EarthPulses(float growthPerStep, int growingSteps)
    : m_growthPerStep(growthPerStep)
    , m_growingSteps(growingSteps)
{
}

void EarthPulses::start()
{
    m_stepsTaken.push_back(0);
}

void EarthPulses::advance()
{
    for (int &steps : m_stepsTaken)
        ++steps;
    std::erase_if(m_stepsTaken, [this](int steps) { return steps >= 2 * m_growingSteps; });
}

float EarthPulses::growth() const
{
    // Worked out from the steps taken, so the Earth comes back to its exact
    // size however the pulses overlapped.
    float total = 0;
    for (int steps : m_stepsTaken)
        total += m_growthPerStep * std::min(steps, 2 * m_growingSteps - steps);
    return total;
}
