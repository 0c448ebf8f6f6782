#pragma once

#include "platform/ProfileFile.h"

#include <QList>
#include <QString>

#include <optional>

namespace kickstand::setup {

// The display entry a series row builds from the chosen size.
enum class DisplayKind { None, FullMatrix, CharacterMatrix, Outdoor };

// One row of the series table.
struct SeriesRow {
    QString fragment;
    QString unless; // the row does not apply to a type containing this; empty: no exception
    QString seriesName;
    int compatibility = 0;
    bool fullColorBit = false; // Full Color adds the full-colour bit to the compatibility value
    bool extendedMemory = false;
    DisplayKind display = DisplayKind::None;

    bool appliesTo(const QString &signType) const;
    friend bool operator==(const SeriesRow &, const SeriesRow &) = default;
};

// What the table makes of a sign type.
struct SeriesChoice {
    QString seriesName; // empty when no row applies
    int compatibility = 0;
    bool extendedMemory = false;
    DisplayKind display = DisplayKind::None;
};

// The series table, shipped as SignSeries.ini: sections [Row1], [Row2], ... up to the first
// without a Fragment, each with the keys Fragment, Unless, Series, Compatibility (decimal,
// 0 to 32767), FullColorBit, ExtendedMem (1 or 0) and Display (FullMatrix, CharacterMatrix,
// Outdoor or None). A row with an unknown Display or an unusable number ends the table there.
class SeriesTable {
public:
    static constexpr char FileName[] = "SignSeries.ini";
    static constexpr int FullColorBit = 0x8000;

    static SeriesTable parse(const platform::ProfileFile::Snapshot &file);
    // The shipped table (install folder, else program folder); empty when it is missing.
    static SeriesTable readShipped();

    const QList<SeriesRow> &rows() const { return m_rows; }

    // Every row that applies, in order: the last decides the series and the value, and the
    // last with a display entry decides the entry; any applying row marked for extended
    // memory sets it.
    SeriesChoice choose(const QString &signType, bool multiColor) const;

private:
    QList<SeriesRow> m_rows;
};

} // namespace kickstand::setup
