#include "diagnostics/read/EthernetReads.h"

#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/ReplyCut.h"
#include "diagnostics/read/SingleRead.h"

#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/Clock.h"
#include "platform/RunTime.h"

namespace diagnostics {

namespace {

// Between two register reads of one address, as after the last one.
constexpr qint64 PauseBetweenRegistersMs = 500;

QByteArray label(char lower, bool upper)
{
    return QByteArray("U") + (upper ? char(lower - 'a' + 'A') : lower);
}

// One register read: the reply of "F" + label, when it holds "E" + label.
std::optional<SingleReadReply> readRegister(DiagnosticsContext &context, const QByteArray &address,
                                            const QByteArray &registerLabel, ResultsBox &results)
{
    return SingleRead(context, address, "F" + registerLabel, "E" + registerLabel, results);
}

bool readAddressValue(DiagnosticsContext &context, const QByteArray &address, const QByteArray &registerLabel,
                      QByteArray &value, ResultsBox &results)
{
    const std::optional<SingleReadReply> reply = readRegister(context, address, registerLabel, results);
    if (!reply)
        return false;
    value = EthernetAddressOf(reply->text, "E" + registerLabel);
    return true;
}

bool readSettings(ReadReportCycle &cycle, const QByteArray &address, bool w5Labels, QByteArray &result)
{
    DiagnosticsContext &context = cycle.context();
    ResultsBox &results = cycle.results();
    QByteArray ip, mac, subnet, gateway;
    if (!ReadEthernetAddress(context, address, ip, mac, w5Labels, results))
        return false;
    platform::pumpEventsFor(context.clock, PauseBetweenRegistersMs);
    if (!ReadEthernetSubnet(context, address, subnet, w5Labels, results))
        return false;
    platform::pumpEventsFor(context.clock, PauseBetweenRegistersMs);
    if (!ReadEthernetGateway(context, address, gateway, w5Labels, results))
        return false;
    // Only the blank after "IP:" follows a colon.
    result = "IP: " + ip + ", Sub:" + subnet + ", Gate:" + gateway + ", MAC:" + mac;
    return true;
}

bool readPort(ReadReportCycle &cycle, const QByteArray &address, bool udp, QByteArray &result)
{
    quint16 port = 0;
    if (!ReadEthernetPort(cycle.context(), address, port, udp, cycle.results()))
        return false;
    result = (udp ? "UDP" : "TCP") + QByteArray(" Port: ") + QByteArray::number(port);
    return true;
}

ReadRow settingsRow(bool w5Labels)
{
    return {
        .heading = "Read Ethernet Settings",
        .command = "F" + EthernetAddressLabel(w5Labels),
        .reply = {.prefix = "E" + EthernetAddressLabel(w5Labels)},
        .singleTry = true,
        .singleRead = [w5Labels](ReadReportCycle &cycle, const QByteArray &address,
                                 QByteArray &result) { return readSettings(cycle, address, w5Labels, result); },
    };
}

ReadRow portRow(bool udp)
{
    return {
        .heading = "Read Ethernet Port Setting",
        .command = "F" + EthernetPortLabel(udp),
        .reply = {.prefix = "E" + EthernetPortLabel(udp)},
        .singleTry = true,
        .singleRead = [udp](ReadReportCycle &cycle, const QByteArray &address, QByteArray &result) {
            return readPort(cycle, address, udp, result);
        },
    };
}

} // namespace

QByteArray EthernetAddressLabel(bool w5Labels)
{
    return label('i', w5Labels);
}

QByteArray EthernetSubnetLabel(bool w5Labels)
{
    return label('s', w5Labels);
}

QByteArray EthernetGatewayLabel(bool w5Labels)
{
    return label('g', w5Labels);
}

QByteArray EthernetPortLabel(bool udp)
{
    return label(udp ? 'u' : 'p', false);
}

QByteArray EthernetAddressOf(const QByteArray &reply, const QByteArray &prefix)
{
    return ReplyCut(reply, prefix.constData()).at(prefix.size() + 1, 15);
}

QByteArray MacAddressOf(const QByteArray &reply)
{
    const qsizetype marker = platform::InStr(reply, "MAC=");
    return marker == 0 ? QByteArray() : platform::Mid(reply, marker + 4, 17);
}

quint16 EthernetPortOf(const QByteArray &reply, const QByteArray &prefix)
{
    return platform::lenientHexValue(ReplyCut(reply, prefix.constData()).at(prefix.size() + 1, 4));
}

bool ReadEthernetAddress(DiagnosticsContext &context, const QByteArray &address, QByteArray &ipAddress,
                         QByteArray &macAddress, bool w5Labels, ResultsBox &results)
{
    const QByteArray registerLabel = EthernetAddressLabel(w5Labels);
    const std::optional<SingleReadReply> reply = readRegister(context, address, registerLabel, results);
    if (!reply)
        return false;
    ipAddress = EthernetAddressOf(reply->text, "E" + registerLabel);
    macAddress = MacAddressOf(reply->text);
    return true;
}

bool ReadEthernetSubnet(DiagnosticsContext &context, const QByteArray &address, QByteArray &subnetMask,
                        bool w5Labels, ResultsBox &results)
{
    return readAddressValue(context, address, EthernetSubnetLabel(w5Labels), subnetMask, results);
}

bool ReadEthernetGateway(DiagnosticsContext &context, const QByteArray &address, QByteArray &gateway,
                         bool w5Labels, ResultsBox &results)
{
    return readAddressValue(context, address, EthernetGatewayLabel(w5Labels), gateway, results);
}

bool ReadEthernetPort(DiagnosticsContext &context, const QByteArray &address, quint16 &port, bool udp,
                      ResultsBox &results)
{
    const QByteArray registerLabel = EthernetPortLabel(udp);
    const std::optional<SingleReadReply> reply = readRegister(context, address, registerLabel, results);
    if (!reply)
        return false;
    port = EthernetPortOf(reply->text, "E" + registerLabel);
    return true;
}

const ReadRow &EthernetSettingsRow()
{
    static const ReadRow row = settingsRow(false);
    return row;
}

const ReadRow &EthernetSettingsW5Row()
{
    static const ReadRow row = settingsRow(true);
    return row;
}

const ReadRow &EthernetTcpPortRow()
{
    static const ReadRow row = portRow(false);
    return row;
}

const ReadRow &EthernetUdpPortRow()
{
    static const ReadRow row = portRow(true);
    return row;
}

} // namespace diagnostics
