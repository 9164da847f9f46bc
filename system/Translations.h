#pragma once

// Puts the game's texts, and Qt's own (the boxes' buttons), in the
// language of the player's desktop. An English desktop, or one with no
// language at all (C), keeps the game's own English texts and loads nothing;
// so does a language the game does not speak, whose boxes stay English too.
// Needs the application object; a second call does nothing.
void InstallTranslations();
