#pragma once

#include "platform/ProfileFile.h"

#include <QString>

namespace platform {

// The device behind a port name, as SerialPortNames::devicePath finds it, with WIN.INI
// remembered as read: the file is read again only when it (or the folder it lies in) has
// changed, so that a port opened for every exchange, under whatever name, does not read it
// every time.
class PortLookup {
public:
    QString devicePath(const QString &name);

    // What identifies one state of WIN.INI: the file's place, identity, size and time.
    struct Stamp {
        QString folder;
        QString path;
        qint64 folderTime = -1;
        qint64 fileTime = -1;
        qint64 fileSize = -1;
        quint64 fileId = 0;
        friend bool operator==(const Stamp &, const Stamp &) = default;
    };

private:
    // Two looks at the file system while the folder stays as it was: its time and the file's.
    Stamp currentStamp() const;

    Stamp m_stamp;
    ProfileFile::Snapshot m_winIni;
};

} // namespace platform
