#include "diagnostics/configure/UnitRegisterReadBack.h"

#include "diagnostics/configure/WriteVerifyCycle.h"
#include "diagnostics/link/FunctionsDecoders.h"

#include "protocol/SpecialFunctionLabel.h"

#include "platform/RunTime.h"

#include <initializer_list>
#include <optional>

namespace diagnostics {

namespace label = protocol::SpecialFunctionLabel;

namespace {

constexpr qsizetype kPrefixLength = 3; // "E" and a two-character label

QByteArray decimalOfHex(const QByteArray &digits)
{
    return QByteArray::number(platform::lenientHexValue(digits));
}

// The note after the options the signs of a tab do not have.
QByteArray notAvailable(qint16 index)
{
    if (index == 0)
        return " - NA for 7100/7300/8100/Elderline";
    if (index == 1)
        return " - NA for 8300";
    return " - NA for Wexmoor/Kelvane";
}

// Software simulation mode: on the Elderline tab the note was always written without its
// leading blank.
QByteArray simulationNote(qint16 index)
{
    return index == 0 ? notAvailable(0).mid(1) : notAvailable(index);
}

// Idle mode exists on all but the Elderline tab.
QByteArray idleNote(qint16 index)
{
    return index == 0 ? notAvailable(0) : QByteArray();
}

// The option character at `position` (from 1) as a decimal digit; nothing for any other
// character, or when the data is shorter.
std::optional<int> optionDigit(const QByteArray &data, qsizetype position)
{
    if (position > data.size())
        return std::nullopt;
    const char code = data.at(position - 1);
    if (code < '0' || code > '9')
        return std::nullopt;
    return code - '0';
}

} // namespace

qsizetype UnitRegisterReplyLength(const QByteArray &registerLabel)
{
    if (registerLabel == label::SignSize)
        return 17;
    if (registerLabel == label::TestMode || registerLabel == label::SerialAddressRegister)
        return 11;
    if (registerLabel == label::OtherOptions)
        return 26;
    return 0;
}

UnitRegisterReply JudgeUnitRegisterReply(const QByteArray &reply, const QByteArray &registerLabel)
{
    const QByteArray prefix = 'E' + registerLabel;
    const qsizetype length = UnitRegisterReplyLength(registerLabel);
    qsizetype prefixAt = -1;
    ReplyVerdict verdict = JudgeReply(reply, false, prefix, length, prefixAt);
    if (verdict == ReplyVerdict::Failure) // the word "error" makes no difference here
        verdict = prefixAt >= 0 && reply.contains('\x04') && reply.size() - prefixAt == length
                      ? ReplyVerdict::Valid
                      : ReplyVerdict::Unrecognizable;
    switch (verdict) {
    case ReplyVerdict::Empty:
        return {UnitRegisterVerdict::Empty, {}};
    case ReplyVerdict::Valid:
        return {UnitRegisterVerdict::Valid, reply.mid(prefixAt + prefix.size())};
    case ReplyVerdict::Failure:
    case ReplyVerdict::Unrecognizable:
        break;
    }
    return {UnitRegisterVerdict::Unrecognizable, {}};
}

QByteArray SignSizeReadBack(const QByteArray &address, const QByteArray &data)
{
    return "Address " + address + " Sign Size\r\n" + decimalOfHex(data.mid(0, 4)) + " Columns by "
           + decimalOfHex(data.mid(4, 4)) + " Rows";
}

QByteArray TestModeReadBack(const QByteArray &address, const QByteArray &data)
{
    return "Address " + address + " Test Mode is " + DecodeRunMode(qint16(platform::lenientHexValue(data.mid(0, 2))));
}

QByteArray SerialAddressOf(const QByteArray &data)
{
    return data.mid(0, 2);
}

QByteArray SerialAddressReadBack(const QByteArray &address, const QByteArray &data)
{
    return "Address " + address + " address register is set to " + SerialAddressOf(data);
}

UnitConfigReadBack DecodeUnitConfigReadBack(const QByteArray &data, qint16 index)
{
    constexpr qsizetype kDimming = 8; // its setting follows as options 9 and 10
    UnitConfigReadBack decoded;
    const QByteArray note = notAvailable(index);
    // The line of option `position` (from 1), whose texts stand for "0", "1", ...; false at a
    // character that is no decimal digit.
    const auto option = [&](qsizetype position, std::initializer_list<const char *> texts, const QByteArray &after,
                            bool lineWithoutText = true) {
        const std::optional<int> value = optionDigit(data, position);
        if (!value) {
            decoded.complete = false;
            return false;
        }
        QByteArray line;
        if (*value < int(texts.size()))
            line = texts.begin()[*value];
        else if (!lineWithoutText)
            return true;
        if (position == kDimming && *value == 1)
            line += decimalOfHex(data.mid(kDimming, 2));
        decoded.text += line + after + "\r\n";
        return true;
    };

    option(1, {"Do not clear memory on power up", "Clear memory on power up"}, {}, false)
        && option(2, {"Master unit", "Slave unit", "Secondary Master unit"}, {}, false)
        && option(3, {"Demo message off", "Demo message on"}, {}, false)
        && option(4, {"Monochrome unit", "Color unit"}, note)
        && option(5, {"IR disabled", "IR enabled"}, note)
        && option(6, {"RS485 echo off", "RS485 echo on"}, note)
        && option(7, {"Driver 8 high", "Driver 16 high"}, {})
        && option(kDimming, {"Dimming register OFF", "Dimming register ON and set to "}, note)
        && option(11, {"Software simulation mode OFF", "Software simulation mode ON"}, simulationNote(index))
        && option(12, {"Idle mode ON", "Idle mode OFF"}, idleNote(index));
    return decoded;
}

} // namespace diagnostics
