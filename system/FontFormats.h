#pragma once

// Leaves the desktop's upright Type 1 fonts out of the game's choice of
// fonts. The URW faces the game's texts are set in come both as Type 1 and as
// OpenType, and Qt would take the Type 1 copies, which are slower to
// open and to draw: a tenth of the start's work went to them. The OpenType
// copies are the same drawings, with widths within half a percent and
// heights within a pixel. Italic faces keep their Type 1 copies: the OpenType
// ones space lines further apart, and the About page's note, the one italic
// text, would no longer fit at its size. (Desktops built on Pango have left
// Type 1 fonts out since 2019.)
// Reads the desktop's fonts for Qt, which finds them read: must run before
// Qt first looks for a font (the first text laid out or drawn). A second call
// does nothing. Where the reading was started ahead, waits for it to end.
void LeaveOutType1Fonts();

// Starts that reading on a thread of its own, before the QApplication is
// made: reading the desktop's font settings is pure work on the processor,
// and connecting to the display mostly waits, so the two go on side by side
// (the first paint comes a millisecond or two sooner). Nothing may look for a
// font, or call the font library, until LeaveOutType1Fonts has returned.
void StartLeavingOutType1Fonts();
