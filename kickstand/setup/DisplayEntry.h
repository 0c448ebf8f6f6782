#pragma once

#include "kickstand/setup/SeriesTable.h"

#include <QByteArray>
#include <QString>

namespace kickstand::setup {

// The simulator's display line "title,x,y,c,m,o,f" for a user-sized sign of the chosen size
// and colour; the size texts are those of the page's lists. Empty for DisplayKind::None.
QByteArray displayEntryOf(DisplayKind kind, const QString &colsChars, const QString &rows, bool multiColor);

} // namespace kickstand::setup
