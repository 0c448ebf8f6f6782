#include "diagnostics/link/SerialPortListing.h"
#include "diagnostics/link/SignLink.h"

#include "platform/SerialControl.h"
#include "platform/SerialPortNames.h"

namespace diagnostics {

QList<ListedPort> PortsOf(platform::SerialControl &control)
{
    QList<ListedPort> ports;
    const int count = control.portCount();
    for (int index = 1; index <= count; ++index) {
        const QString name = control.portItem(index);
        ports.append({name, control.portKind(name)});
    }
    return ports;
}

PortListing SignLinkPorts(SignLink &link)
{
    return [&link] { return PortsOf(link.SaxComm1()); };
}

QStringList SerialPortsLastFirst(const QList<ListedPort> &ports)
{
    QStringList names;
    for (qsizetype index = ports.size() - 1; index >= 0; --index) {
        if (ports[index].kind == platform::SerialPortNames::SerialPortKind)
            names.append(ports[index].name);
    }
    return names;
}

} // namespace diagnostics
