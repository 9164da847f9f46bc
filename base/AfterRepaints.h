#pragma once

#include <QObject>

#include <functional>

// Runs `work` once the repaints already asked for on this thread have been
// made and sent to the screen, as long as `context` lives: work that a
// keystroke hands to another thread (a sound, a save), or news for a screen
// reader, then no longer takes the processor from the keystroke's own
// repaint. Qt handles a repaint at low priority after the events
// before it; this work comes after that. Without an event loop on this
// thread (another thread than the application's, or no application) the work
// runs at once.
void AfterRepaints(QObject *context, std::function<void()> work);

// Drops the work still waiting and the receiver that runs it on the
// application's thread; the next AfterRepaints() makes another.
void EndWorkAfterRepaints();
