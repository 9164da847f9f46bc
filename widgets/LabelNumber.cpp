/*
 * The label's text is the only store of the number, parsed anew at each reading.
 */
#include "widgets/LabelNumber.h"

#include "base/IntText.h"

#include <QLabel>

int ValueOf(const QLabel *label)
{
    return StrToInt(label->text());
}

void ShowValue(QLabel *label, int value)
{
    label->setText(IntToStr(value));
}

int AddToValue(QLabel *label, int amount)
{
    // Read before anything is written: if the text is no number, the throw leaves the label
    // unchanged.
    const int value = SaturatingAdd(ValueOf(label), amount);
    ShowValue(label, value);
    return value;
}
