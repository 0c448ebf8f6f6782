#pragma once

#include "platform/ProfileFile.h"

#include <QList>
#include <QStringList>

namespace suite::profile {

// drivers.ini, the predefined connection devices shipped with the programs: a numbered list
// [Devices] and a section per device, as in Venuebook.ini. It is read only, with room for
// MaxValueLength characters per value.
class DriversFile {
public:
    static constexpr qsizetype MaxValueLength = 255;

    explicit DriversFile(platform::ProfileFile::Snapshot file = {}) : m_file(std::move(file)) {}
    // The shipped file: the install folder's, else the one in `programFolder` (the program
    // folder when empty; see platform::Folders::shippedFile).
    static QString path(const QString &programFolder = {});
    static DriversFile read(const QString &programFolder = {});

    // The predefined devices, in the order of the list.
    QStringList devices() const;

    // The writes that copy the predefined device `name` into a section of that name, in the
    // site manager's key order: a text key is written when the file has it (the value
    // "NotFound" counting as missing), an integer key when it reads other than -1. The modem,
    // pager and TCP/IP keys are copied unless "Modem", "Wireless" or "TCPIP" reads 0 (a missing
    // one reads -1), "PacketSize" and "PacketDelay" then always, with the defaults 150 and 2;
    // "Carrier Phone Number" only when "Modem" and "Wireless" are both there and non-zero.
    QList<platform::ProfileFile::Change> copyOf(const QString &name) const;

    // Why the file could not be read; nothing for a file that was read or is missing.
    const std::optional<platform::RunTimeError> &error() const { return m_file.error(); }

private:
    platform::ProfileFile::Snapshot m_file;
};

} // namespace suite::profile
