#pragma once

#include "suite/counter/CounterSettings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// A counter file (.ctw): the records of counters 1 to 5, then the paths of their five target
// message files as archived strings. The record bytes are what a sign is sent for its
// counters, so they are kept as they were read, beside their settings.
namespace suite::counter {

inline constexpr qsizetype CounterRecordsSize = 225;

struct CounterFile {
    std::array<CounterSettings, CounterCount> counters{};
    // Paths as the file holds them, single-byte text; empty for none.
    std::array<QByteArray, TargetFileCount> targetPaths{};

    friend bool operator==(const CounterFile &, const CounterFile &) = default;
};

enum class CounterFileError {
    None,
    ShortRecords, // fewer bytes than the five records
    CutString,    // the file ends inside a target path
    LongString,   // a target path's length is beyond what is read
};

struct CounterFileRead {
    std::optional<CounterFile> file;
    QByteArray recordBytes; // the five records as they are in the file
    CounterFileError error = CounterFileError::None;
};

// Reads a counter file's bytes. Paths missing at the end of the file (a file of only the
// records, say) read as empty; bytes past the fifth path are ignored.
CounterFileRead readCounterFile(QByteArrayView bytes);

QByteArray encodeCounterFile(const CounterFile &file);

// Writes the file whole, the old one staying as it was when that fails; why it failed, or
// empty text.
QString writeCounterFile(const QString &path, const CounterFile &file);

} // namespace suite::counter
