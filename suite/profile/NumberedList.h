#pragma once

#include "platform/ProfileFile.h"

#include <QByteArrayList>
#include <QString>

#include <optional>

namespace suite::profile {

// A list kept in one section of a profile under the keys "<letter>001", "<letter>002", ...,
// which ends at the first key that is missing or empty.
struct NumberedList {
    QString section;
    char letter;

    // The key of the n-th entry (from 1).
    QString key(int number) const;
    // The entries in key order, each cut to `maxLength` bytes when one is given.
    QByteArrayList values(const platform::ProfileFile::Snapshot &file,
                          std::optional<qsizetype> maxLength = std::nullopt) const;
};

} // namespace suite::profile
