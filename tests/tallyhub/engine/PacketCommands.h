#pragma once

#include "protocol/ControlBytes.h"
#include "protocol/PacketEscape.h"

#include <QByteArray>
#include <QList>

namespace tallyhub_engine_tests {

// One command of a packet read back: its code and data, and the checksum digits after its
// ETX (empty when EOT ended it directly).
struct PacketCommand {
    QByteArray command;
    QByteArray checksum;

    friend bool operator==(const PacketCommand &, const PacketCommand &) = default;
};

// The commands of a whole packet in any form, from its first STX to its EOT.
inline QList<PacketCommand> commandsOf(const QByteArray &packet)
{
    const QByteArray raw = protocol::decode(packet);
    QList<PacketCommand> commands;
    qsizetype at = raw.indexOf(protocol::STX);
    while (at >= 0 && at < raw.size() && raw[at] == protocol::STX) {
        qsizetype end = at + 1;
        while (end < raw.size() && raw[end] != protocol::ETX && raw[end] != protocol::EOT)
            ++end;
        PacketCommand command{raw.mid(at + 1, end - at - 1), {}};
        if (end < raw.size() && raw[end] == protocol::ETX) {
            command.checksum = raw.mid(end + 1, 4);
            end += 5;
        } else {
            end = raw.size();
        }
        commands.append(command);
        at = end;
    }
    return commands;
}

} // namespace tallyhub_engine_tests
