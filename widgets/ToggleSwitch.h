#pragma once

#include "widgets/KeyRepeats.h"

#include <QAbstractButton>

// An on/off switch drawn as a sliding knob. It is a checkable button, so the
// keyboard (Space, and Enter as on the game's other buttons) and screen
// readers treat it like a check box; clicked() comes after the state has
// changed, and setChecked() from code is no click.
class ToggleSwitch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    KeyRepeats m_repeats;
};
