#pragma once

#include <QList>
#include <QStringList>

class QFontMetrics;
class QWidget;

// The columns of a line whose items are separated by TAB characters, as a list box with tab
// stops shows them: the first item at the left, each further one at its tab stop (in dialog
// units), or a blank past the end of the item before it when that runs over the stop.
namespace tallyhub::forms::TabbedColumns {

// The left edge of each item in pixels from where the text starts.
QList<int> lefts(const QStringList &items, const QList<int> &tabStops, const QFontMetrics &metrics);

// Pixels between an item's left edge and the start of its text.
int itemTextMargin(const QWidget &list);
// Pixels between a list's outer edge and the start of its item texts.
int textIndent(const QWidget &list);

} // namespace tallyhub::forms::TabbedColumns
