#pragma once

#include "widgets/PressedByEnter.h"

#include <QAbstractButton>

// An on/off switch drawn as a sliding knob. It is a checkable button, so the
// keyboard (Space, and Enter as on the game's other buttons) and screen
// readers treat it like a check box; clicked() comes after the state has
// changed, and setChecked() from code is no click.
class ToggleSwitch : public PressedByEnter<QAbstractButton>
{
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
