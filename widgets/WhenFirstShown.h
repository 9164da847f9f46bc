#pragma once

#include <functional>

class QWidget;

// Runs the action once, when the widget is first about to be shown (before
// it is painted): work that only a shown widget needs waits for it, and the
// start of the game does not.
void WhenFirstShown(QWidget *widget, std::function<void()> action);

// Runs the action once the window's first paint has been made and sent to
// the screen (at once if it has been already), as long as the window lives.
void WhenFirstOnScreen(QWidget *window, std::function<void()> action);
