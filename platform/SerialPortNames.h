#pragma once

#include "platform/ProfileFile.h"

#include <QList>
#include <QString>

// The names by which the programs know serial ports and modems, and the device behind each.
// "COM1".."COM9" map through section [Ports] of WIN.INI in the Windows folder ("COM2=/dev/ttyUSB0"),
// by default COMn -> /dev/ttyS<n-1>; section [Modems] of WIN.INI names modem devices
// ("Office modem=/dev/ttyACM0"). A device path stands for itself.
namespace platform::SerialPortNames {

enum Kind : int {
    SerialPortKind = 1,
    ModemKind = 2,
};

struct Port {
    QString name;       // as the programs show and store it: "COM1", a modem name or a device path
    QString devicePath;
    int kind = SerialPortKind;
    friend bool operator==(const Port &, const Port &) = default;
};

// n for "COMn" (either case) with 1 <= n <= 9, else 0.
int comNumber(const QString &name);

// The device a port name stands for: a COM name through [Ports] (or its default), a modem
// name of [Modems], or an absolute path of an existing file. Empty for anything else, and
// for a path holding a NUL, which would open another device.
QString devicePath(const QString &name);

// The two halves of devicePath: the device WIN.INI gives a name (a COM name's mapping or
// default, a modem's entry; empty for any other name), and a name that is itself the path
// of an existing file (empty otherwise). The first reads WIN.INI, or takes it as read.
QString mappedDevicePath(const QString &name);
QString mappedDevicePath(const ProfileFile::Snapshot &winIni, const QString &name);
QString existingDevicePath(const QString &name);

// The ports this machine has (WIN.INI read once), serial ports first (kind 1), then modem devices (kind 2):
// - COM1..COM9 whose device is there: mapped in [Ports] and existing, or, by default, a
//   serial device the system reports;
// - every other serial device the system reports that is not a modem, by its path;
// - every modem of [Modems] whose device exists, and every system device that is a modem
//   (USB modems, /dev/ttyACM*, or a device described as a modem), by its path.
// Every name appears once; a modem device mapped to a COM name appears under both names.
QList<Port> available();

// The kind of a named port in `available()`, 0 when it is not there.
int kindOf(const QString &name);

} // namespace platform::SerialPortNames
