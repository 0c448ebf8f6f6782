#pragma once

#include <QByteArray>
#include <QString>

// The relay combos of the read dialog as the relayed reads put them on the wire.
namespace diagnostics {

class ReadReportCycle;

// A combo of the dialog the read runs from, its text as it stands now. A read without a
// dialog cannot reach it and raises error 91.
QByteArray DialogComboText(ReadReportCycle &cycle, const QString &combo);

// A turbo adapter combo's decimal text as the relay's two hexadecimal digits ("18" -> "12").
QByteArray DialogTurboField(ReadReportCycle &cycle, const QString &combo);

} // namespace diagnostics
