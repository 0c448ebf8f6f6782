#pragma once

#include <QString>

class QChar;
class QComboBox;
class QLabel;

namespace diagnostics::forms {

// Keeps the display of an address picked as two digit lists showing `prefix`, the first
// list's digit and the second's (empty while a list has none chosen), whichever list changes
// and however: by the technician or by the program.
void ShowDigitPair(QComboBox *first, QComboBox *second, QLabel *display, const QString &prefix = {});

// What may be typed into a value box of the custom colour correction table: digits, the point
// and the minus sign, wherever they stand (the values' form is checked when they are sent).
bool IsColorValueCharacter(QChar c);

// What may be typed into a temperature box: digits and the sign, wherever they stand (the
// temperature's form is checked when it is sent).
bool IsTemperatureCharacter(QChar c);

} // namespace diagnostics::forms
