#pragma once

#include <vector>

// The pulses of the Earth on the tapping screen. Each pulse grows the Earth a
// fixed amount per step for a number of steps, then shrinks it back over as
// many; pulses started while others run add up, and each undoes its own
// growth. Whoever owns the clock calls advance() once a frame.
class EarthPulses
{
public:
    EarthPulses(float growthPerStep, int growingSteps);

    void start();
    // Every running pulse takes its next step; finished pulses end.
    void advance();

    bool isRunning() const { return !m_stepsTaken.empty(); }
    // How much wider and higher than at rest the Earth is now.
    float growth() const;

private:
    float m_growthPerStep;
    int m_growingSteps;
    std::vector<int> m_stepsTaken;
};
