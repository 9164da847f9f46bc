/*
 * Binds a label's text to one progress value until the label is destroyed.
 */
#include "screens/ProgressDisplay.h"

#include <QLabel>

void ShowProgressText(QLabel *label, Progress::Value value)
{
    FollowProgress(value, label, [label, value] { label->setText(GameProgress->text(value)); });
}
