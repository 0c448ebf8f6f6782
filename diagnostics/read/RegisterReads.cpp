#include "diagnostics/read/RegisterReads.h"

#include "diagnostics/read/RegisterRow.h"

#include "diagnostics/link/FunctionsDecoders.h"

#include "protocol/SpecialFunctionLabel.h"

#include "platform/RunTime.h"

namespace diagnostics {

namespace label = protocol::SpecialFunctionLabel;

namespace {

// Positions count from 1 at the "E" of the prefix, so the data of a two-character label
// begins at 4 and that of a one-character label at 3.
constexpr qsizetype kAfterTwoCharacterLabel = 4;
constexpr qsizetype kAfterOneCharacterLabel = 3;

} // namespace

QByteArray DecodeSignSizeReply(const QByteArray &reply)
{
    const ReplyCut cut = RegisterReplyCut(reply, label::SignSize);
    const qint16 columns = platform::lenientHexValue16(cut.at(kAfterTwoCharacterLabel, 4));
    const qint16 rows = platform::lenientHexValue16(cut.at(kAfterTwoCharacterLabel + 4, 4));
    return "Sign Size = " + platform::numberText(columns) + " Columns by " + platform::numberText(rows) + " Rows\r\n";
}

QByteArray DecodeTestModeReply(const QByteArray &reply)
{
    const ReplyCut cut = RegisterReplyCut(reply, label::TestMode);
    return "Test Mode is " + DecodeRunMode(platform::lenientHexValue16(cut.at(kAfterTwoCharacterLabel, 2))) + "\r\n";
}

QByteArray DecodeUnitTypeReply(const QByteArray &reply)
{
    const ReplyCut cut = RegisterReplyCut(reply, label::UnitType);
    return "Unit Type: " + DecodeUnitType(cut.at(kAfterTwoCharacterLabel, 1)) + "\r\n";
}

QByteArray DecodeSerialAddressRegisterReply(const QByteArray &reply)
{
    const ReplyCut cut = RegisterReplyCut(reply, label::SerialAddressRegister);
    return "Address register is set to " + cut.at(kAfterTwoCharacterLabel, 2) + "\r\n";
}

QByteArray DecodeSerialDataReply(const QByteArray &reply)
{
    const ReplyCut cut = RegisterReplyCut(reply, label::SerialData);
    return "Serial Data Register is set to " + DecodeBaudCode(cut.at(kAfterTwoCharacterLabel, 2)) + "\r\n";
}

QByteArray DecodeSerialNumberReply(const QByteArray &reply)
{
    const ReplyCut cut = RegisterReplyCut(reply, label::SerialNumber);
    return "Serial Number: " + cut.at(kAfterOneCharacterLabel, label::SerialNumberLength) + "\r\n";
}

const ReadRow &UnitSizeRegisterRow()
{
    static const ReadRow row = RegisterRow("Read Sign Size Register", label::SignSize, label::SignSizeLength,
                                           DecodeSignSizeReply, "UnitSizeRegister", "Sign Size Register");
    return row;
}

const ReadRow &RunModeRegisterRow()
{
    static const ReadRow row = RegisterRow("Read Test Mode Register", label::TestMode, 2, DecodeTestModeReply,
                                           "RunModeRegister", "Test Mode Register");
    return row;
}

const ReadRow &UnitTypeRow()
{
    static const ReadRow row =
        RegisterRow("Read Unit Type", label::UnitType, 1, DecodeUnitTypeReply, "UnitType", "Unit Type");
    return row;
}

const ReadRow &SerialAddressRegisterRow()
{
    static const ReadRow row =
        RegisterRow("Read Serial Address Register", label::SerialAddressRegister, 2, DecodeSerialAddressRegisterReply,
                    "SerialAddressRegister", "Serial Address Register");
    return row;
}

const ReadRow &SerialDataRegisterRow()
{
    static const ReadRow row = [] {
        ReadRow data = RegisterRow("Read Serial Data Register", label::SerialData, 2, DecodeSerialDataReply,
                                   "SerialDataRegister", "Serial Data Register");
        data.failureSetsCancelFlag = false;
        return data;
    }();
    return row;
}

const ReadRow &SerialNumberRow()
{
    static const ReadRow row = RegisterRow("Read Serial Number", label::SerialNumber, label::SerialNumberLength,
                                           DecodeSerialNumberReply, "SerialNumber", "Serial Number");
    return row;
}

} // namespace diagnostics
