#pragma once

class QLabel;

// Counters on the screens are labels showing a decimal number; these read
// and change that number. Reading throws GameError for a text that is none.
int ValueOf(const QLabel *label);
void ShowValue(QLabel *label, int value);
// Adds to the number a label shows and gives the new value.
int AddToValue(QLabel *label, int amount);
