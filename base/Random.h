#pragma once

#include <QtGlobal>

// The game's one pseudo-random source.

// Seeds it from the clock; done once as the game starts.
void Randomize();
// Seeds it with a fixed value, for a repeatable sequence.
void RandSeed(quint32 seed);
// A whole number from 0 to n - 1, each equally likely.
int Random(int n);
