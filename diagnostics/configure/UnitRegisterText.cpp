#include "diagnostics/configure/UnitRegisterText.h"

#include "diagnostics/configure/UnitFrame.h"
#include "diagnostics/link/FunctionsDecoders.h"
#include "diagnostics/link/FunctionsText.h"

#include "protocol/SpecialFunctionLabel.h"

#include "platform/RunTimeError.h"

#include <initializer_list>
#include <limits>

namespace diagnostics {

namespace label = protocol::SpecialFunctionLabel;

namespace {

quint16 sizeToSet(const QString &typed)
{
    const std::optional<quint16> value = SignSizeValue(typed);
    if (!value)
        throw platform::RunTimeError(platform::RunTimeError::TypeMismatch);
    return *value;
}

// A list's entry as the one decimal digit the options register keeps.
char digit(int entry)
{
    return char('0' + entry);
}

QByteArray lineFor(int entry, std::initializer_list<const char *> lines)
{
    const int last = int(lines.size()) - 1;
    return QByteArray(lines.begin()[entry < 0 ? 0 : (entry > last ? last : entry)]) + "\r\n";
}

QByteArray optionsSummary(const UnitFrame &frame)
{
    QByteArray lines = lineFor(frame.clearMemory, {"Do not clear memory on power up", "Clear memory on power up"});
    lines += lineFor(frame.masterSlave, {"Unit set as Master", "Unit set as Slave", "Unit set as Secondary Master"});
    lines += lineFor(frame.demoMessage, {"Demo message off", "Demo message on"});
    if (frame.index == 0)
        lines += lineFor(frame.color, {"Unit set to monochrome", "Unit set to color"});
    lines += lineFor(frame.driverHeight, {"Driver height set to 8 high", "Driver height set to 16 high"});
    if (frame.index != 0) {
        lines += "Dimming register set to OFF\r\n";
        lines += "Software simulation mode set to OFF\r\n";
        lines += lineFor(frame.idleMode, {"Idle mode set to ON", "Idle mode set to OFF"});
    }
    return lines;
}

} // namespace

std::optional<quint16> SignSizeValue(const QString &typed)
{
    if (typed.isEmpty())
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : typed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + quint32(c.unicode() - u'0');
        if (value > std::numeric_limits<quint16>::max())
            return std::nullopt;
    }
    return quint16(value);
}

QByteArray SignSizeField(quint16 columns, quint16 rows)
{
    // HexPad writes the 16-bit pattern, so sizes above 32767 come out right as well.
    return label::SignSize + HexPad(qint16(columns), 4, '0') + HexPad(qint16(rows), 4, '0');
}

QByteArray TestModeField(int runMode)
{
    return label::TestMode + PadLeft(QByteArray::number(runMode), 2, "0");
}

QByteArray SerialAddressField(const UnitFrame &frame)
{
    return label::SerialAddressRegister + frame.newAddress();
}

QByteArray OtherOptionsField(const UnitFrame &frame)
{
    QByteArray options;
    options += digit(frame.clearMemory);
    options += digit(frame.masterSlave);
    options += digit(frame.demoMessage);
    if (frame.index == 0) {
        // Colour, then IR and RS485 echo off.
        options += digit(frame.color);
        options += "00";
        options += digit(frame.driverHeight);
        // Dimming register off and its setting, simulation mode off, idle mode on, reserved.
        options += "0000000000";
    } else {
        // Always a colour unit; IR and RS485 echo off.
        options += "100";
        options += digit(frame.driverHeight);
        // Dimming register off and its setting, simulation mode off.
        options += "0000";
        options += digit(frame.idleMode);
        options += "00000";
    }
    return label::OtherOptions + options;
}

UnitRegisterWrite BuildUnitRegisterWrite(const UnitFrame &frame)
{
    UnitRegisterWrite write{"E", {}};
    if (frame.setSize) {
        write.command += SignSizeField(sizeToSet(frame.columns), sizeToSet(frame.rows));
        write.summary += "unit size = " + frame.columns.toLatin1() + " columns by " + frame.rows.toLatin1() + " rows\r\n";
    }
    if (frame.setRunMode) {
        write.command += TestModeField(frame.runMode);
        write.summary += "test mode = " + DecodeRunMode(qint16(frame.runMode)) + "\r\n";
    }
    if (frame.setSerialAddress) {
        write.command += SerialAddressField(frame);
        write.summary += "serial address = " + frame.newAddress() + "\r\n";
    }
    if (frame.setOptions) {
        write.command += OtherOptionsField(frame);
        write.summary += optionsSummary(frame);
    }
    return write;
}

} // namespace diagnostics
