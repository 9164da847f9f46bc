#pragma once

#include "progress/Progress.h"

#include <QObject>

class QLabel;

// Keeps an element showing a value of the player's progress: show() runs now
// and again whenever that value changes, for as long as the element lives.
template <typename Show>
void FollowProgress(Progress::Value value, QObject *element, Show show)
{
    show();
    QObject::connect(GameProgress, &Progress::changed, element, [value, show](Progress::Value changed) {
        if (changed == value)
            show();
    });
}

// A label that shows the text of one value.
void ShowProgressText(QLabel *label, Progress::Value value);
