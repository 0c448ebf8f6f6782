#pragma once

#include <QByteArray>

#include <optional>

namespace diagnostics {

class ConfigureRun;

// The writes and read-backs of the configure dialog on the link the main window has chosen.
// Each first makes sure the link is there: a serial port that did not open appends
// "Com Port error"; a modem not dialled shows "Your modem is not connected." and appends
// "Modem not connected"; a network link that is not up shows "You do not have a TCPIP
// connection.", sets the main window's state to disconnected and appends "No TCPIP
// connection". After any of these the command ends.

// Sends `frame` (a whole frame from BuildPacketHeader) without waiting for an answer; false
// when the command is to end. What the send routine itself returned is not looked at.
bool WriteOnChosenLink(ConfigureRun &run, QByteArray frame);

// Sends `frame` and waits for the answer (10 s of silence, up to EOT). Nothing when the
// command is to end; otherwise the reply as it came, or the transport's failure text.
struct ConfigureReply {
    QByteArray text;
    bool failed = false;
};
std::optional<ConfigureReply> ReadOnChosenLink(ConfigureRun &run, QByteArray frame);

// BuildPacketHeader(address) + "E" or "F" + label + data + EOT, with gSignTypeCode.
QByteArray ConfigureFrame(ConfigureRun &run, const QByteArray &address, char commandCode, const QByteArray &label,
                          const QByteArray &data = {});

} // namespace diagnostics
