#include "tallyhub/engine/SignFrames.h"

#include "protocol/ClockRecords.h"
#include "protocol/CommandCode.h"
#include "protocol/ControlBytes.h"
#include "protocol/SignPacket.h"

#include "platform/ScanfNumber.h"

namespace tallyhub::SignFrames {

namespace {

using protocol::PacketForm;

constexpr qint64 SecondsPerHour = 3600;

// A single-command frame to one group. The group goes in as the file holds it; only the
// frame's own bytes take the form.
QByteArray singleCommandFrame(QByteArrayView group, PacketForm form, QByteArrayView command)
{
    QByteArray tail(1, protocol::STX);
    tail += command.toByteArray();
    tail += protocol::EOT;
    return protocol::escape(QByteArrayView(&protocol::SOH, 1), form) + group.toByteArray()
        + protocol::escape(tail, form);
}

QByteArray specialFunction(const QByteArray &record)
{
    return protocol::CommandCode::WriteSpecialFunction + record;
}

} // namespace

QByteArray clearErrors(QByteArrayView group, PacketForm form)
{
    return singleCommandFrame(group, form, "E4");
}

QByteArray readErrorStatus(QByteArrayView group, PacketForm form)
{
    return singleCommandFrame(group, form, "F*");
}

QDateTime shiftedTime(const QDateTime &now, int offsetHours)
{
    return now.addSecs(offsetHours * SecondsPerHour);
}

QByteArray clockPacket(QByteArrayView jobHeader, bool twentyFourHour, int offsetHours, const QDateTime &now)
{
    const QDateTime t = shiftedTime(now, offsetHours);
    const QByteArray closedCommands[] = {
        specialFunction(protocol::TimeFormatRecord(twentyFourHour ? protocol::TimeFormat::TwentyFourHour
                                                                  : protocol::TimeFormat::Standard)),
        specialFunction(protocol::TimeOfDayRecord(t.time())),
        specialFunction(protocol::DayOfWeekRecord(t.date())),
    };
    QByteArray raw;
    for (const QByteArray &command : closedCommands)
        raw += command + protocol::ETX + protocol::PacketChecksum(command) + protocol::STX;
    raw += specialFunction(protocol::DateRecord(t.date())) + protocol::EOT;
    return jobHeader.toByteArray() + protocol::escape(raw, protocol::formOf(jobHeader));
}

int hourOffsetOf(QByteArrayView hourOffset)
{
    return platform::ScanfNumber::leadingDecimal(hourOffset);
}

} // namespace tallyhub::SignFrames
