#pragma once

#include "protocol/PacketEscape.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

// The frames the communications manager writes to a job's signs itself, each in the form of
// the job's files. A group is one group of the header's address field: the sign type code
// and the two address characters, taken as the file holds them.
namespace tallyhub::SignFrames {

// SOH, the group, STX, "E4", EOT: clears the sign's error status.
QByteArray clearErrors(QByteArrayView group, protocol::PacketForm form);
// SOH, the group, STX, "F*", EOT: reads the sign's error status back.
QByteArray readErrorStatus(QByteArrayView group, protocol::PacketForm form);

// The time `offsetHours` hours from `now`.
QDateTime shiftedTime(const QDateTime &now, int offsetHours);

// The job's header, then the time format, the time of day, the weekday and the date of the
// shifted time as one nested packet in the header's form. Every command but the last is
// closed by ETX and its checksum; the date ends the packet with EOT alone.
QByteArray clockPacket(QByteArrayView jobHeader, bool twentyFourHour, int offsetHours, const QDateTime &now);

// The job entry's hour offset, read as a decimal number (0 when it holds none).
int hourOffsetOf(QByteArrayView hourOffset);

} // namespace tallyhub::SignFrames
