#pragma once

class QObject;

// Loads one of the game's modules, which sit at a path relative to the
// program's folder (ZEPHYRAND_*_MODULE). The module stays loaded until the
// process ends. Gives its instance, or nullptr with the reason on standard
// error after what the game goes without ("No sounds", "No pictures").
QObject *LoadModuleBesideProgram(const char *path, const char *withoutIt);
