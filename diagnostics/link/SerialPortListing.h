#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class SerialControl;
}

namespace diagnostics {

class SignLink;

// One entry of the serial control's list of the machine's ports.
struct ListedPort {
    QString name;
    int kind = 0; // 1 serial port, 2 modem device
};

// The machine's ports in the serial control's order. The dialogs take them from the serial
// control of the main window; tests hand in a fixed list.
using PortListing = std::function<QList<ListedPort>()>;

// What the control lists: its count, each item by its 1-based index, and the kind of each.
QList<ListedPort> PortsOf(platform::SerialControl &control);

// The listing of the main window's serial control.
PortListing SignLinkPorts(SignLink &link);

// The serial ports (kind 1) of a listing from its last entry to its first, the order in
// which the dialogs show and search them.
QStringList SerialPortsLastFirst(const QList<ListedPort> &ports);

} // namespace diagnostics
