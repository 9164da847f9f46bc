/*
 * One engine, made on first use, serves both seeding and drawing.
 */
#include "base/Random.h"

#include <QDateTime>

#include <random>

namespace {

std::mt19937 &generator()
{
    static std::mt19937 engine;
    return engine;
}

} // namespace

void Randomize()
{
    RandSeed(quint32(QDateTime::currentMSecsSinceEpoch()));
}

void RandSeed(quint32 seed)
{
    generator().seed(seed);
}

int Random(int n)
{
    // Both bounds are inclusive and n must be at least 1: Random(6) gives 0 to 5.
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}
