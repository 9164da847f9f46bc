#pragma once

// Leaves the desktop's Type 1 fonts out of the game's choice of fonts. The URW
// faces the game's texts are set in come both as Type 1 and as OpenType, and
// the toolkit would take the Type 1 copies, which are twice as slow to open
// and to draw: the start spent a tenth of its time on them. The OpenType
// copies are the same drawings with the same widths, so every text keeps its
// place. Desktops built on Pango have left Type 1 fonts out since 2019.
// Must run before the toolkit first looks for a font (the first font's text
// laid out or drawn); a second call does nothing.
void LeaveOutType1Fonts();
