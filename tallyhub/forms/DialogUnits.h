#pragma once

class QFontMetrics;

// Dialog units of a font: a horizontal unit is a quarter of the average character width, a
// vertical one an eighth of the character height. The columns of the tabbed lists are given in
// them.
namespace tallyhub::forms::DialogUnits {

int horizontal(const QFontMetrics &metrics, int units);
int vertical(const QFontMetrics &metrics, int units);

} // namespace tallyhub::forms::DialogUnits
