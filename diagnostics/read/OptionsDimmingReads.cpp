#include "diagnostics/read/OptionsDimmingReads.h"

#include "diagnostics/read/ReadDialogControls.h"
#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/RegisterRow.h"

#include "diagnostics/link/ResultsBox.h"

#include "protocol/SpecialFunctionLabel.h"

#include "platform/RunTime.h"
#include "platform/RunTimeError.h"

#include <initializer_list>

namespace diagnostics {

namespace {

constexpr qsizetype kUnitConfigDataLength = 17;
constexpr qsizetype kUnitDimmingDataLength = 3;
constexpr qsizetype kDimmingRegisterDataLength = 11;

constexpr char k4410[] = "4410";
constexpr char k4415[] = "4415";
constexpr char k4420[] = "4420";

bool boxSet(const ReadDialogControls *controls, const char *box)
{
    return controls && controls->isBoxSet(QString::fromLatin1(box));
}

QByteArray notForSuffix(const ControllerFamilyKey &family)
{
    if (family == k4410)
        return " - NA for 7100/7300/8100/Elderline";
    if (family == k4415)
        return " - NA for Wexmoor/Kelvane";
    return " - NA for 8300";
}

// One data character of the other options register (position counted from 1 at the "E" of
// "EU5"), compared as a number with the values 0, 1, ... that `lines` lists in turn.
void writeOption(const ReplyCut &cut, qsizetype position, std::initializer_list<const char *> lines,
                 const QByteArray &suffix, const LineSink &sink)
{
    const int code = cut.codeAt(position);
    if (code < '0' || code > '9')
        platform::raise(platform::RunTimeError::TypeMismatch);
    const qsizetype value = code - '0';
    if (value < qsizetype(lines.size()))
        sink(QByteArray(lines.begin()[value]) + suffix + "\r\n");
}

} // namespace

ControllerFamilyKey UnitConfigFamily(const ReadDialogControls *controls)
{
    if (boxSet(controls, "chk4410UnitConfig"))
        return k4410;
    if (boxSet(controls, "chk4415UnitConfig"))
        return k4415;
    return k4420;
}

ControllerFamilyKey DimmingRegisterFamily(const ReadDialogControls *controls)
{
    if (boxSet(controls, "chk4410DimRegister"))
        return k4410;
    if (boxSet(controls, "chk4420DimRegister"))
        return k4420;
    if (boxSet(controls, "chk4415DimRegister"))
        return k4415;
    return ControllerFamilyKey();
}

void WriteUnitConfigLines(const QByteArray &reply, const ControllerFamilyKey &family, const LineSink &sink)
{
    const ReplyCut cut = RegisterReplyCut(reply, protocol::SpecialFunctionLabel::OtherOptions);
    const QByteArray notFor = notForSuffix(family);
    // The dimming options are used by the Wexmoor/Kelvane models only.
    const QByteArray dimmingNotFor = family == k4415 ? QByteArray() : notFor;

    sink("Other Options Register Configuration\r\n");
    // Data character n stands at position n + 3.
    writeOption(cut, 4, {"Do not clear memory on power up", "Clear memory on power up"}, {}, sink);
    writeOption(cut, 5, {"Master unit", "Slave unit", "Secondary Master unit"}, {}, sink);
    writeOption(cut, 6, {"Demo message off", "Demo message on"}, {}, sink);
    writeOption(cut, 7, {"Monochrome unit", "Color unit"}, notFor, sink);
    writeOption(cut, 8, {"IR enabled", "IR disabled"}, notFor, sink);
    writeOption(cut, 9, {"RS485 echo off", "RS485 echo on"}, notFor, sink);
    writeOption(cut, 10, {"Driver 8 high", "Driver 16 high"}, {}, sink);
    writeOption(cut, 11, {"Dimming register OFF", "Dimming register ON"}, dimmingNotFor, sink);
    sink("Dimming register setting: " + QByteArray::number(platform::lenientHexValue(cut.at(12, 2))) + dimmingNotFor
         + "\r\n");
    writeOption(cut, 14, {"Software Simulation Synch Mode OFF", "Software Simulation Synch Mode ON"}, notFor, sink);
    // Idle mode is the one option whose "0" means on.
    writeOption(cut, 15, {"Idle Mode ON", "Idle Mode OFF"}, dimmingNotFor, sink);
    // Data characters 13 to 17 are reserved.
}

QByteArray DecodeDimmingRegisterReply(const QByteArray &reply, const ControllerFamilyKey &family)
{
    const ReplyCut cut = RegisterReplyCut(reply, protocol::SpecialFunctionLabel::DimmingRegister);
    return DecodeDimmingRegister(cut.at(1, cut.length()), family);
}

QByteArray DecodeUnitDimmingReply(const QByteArray &reply)
{
    const ReplyCut cut = RegisterReplyCut(reply, protocol::SpecialFunctionLabel::UnitDimming);
    if (cut.at(4, 1) == "0")
        return "Unit dimming register OFF\r\n";
    return "Unit dimming register set to: " + QByteArray::number(platform::lenientHexValue(cut.at(5, 2))) + "\r\n";
}

const ReadRow &UnitConfigRegisterRow()
{
    static const ReadRow row = [] {
        ReadRow options = RegisterRow("Read Other Options Register", protocol::SpecialFunctionLabel::OtherOptions, kUnitConfigDataLength, {},
                                      "UnitConfigRegister", "Other Options Register");
        // The lines are written as they are made: a failing option leaves those before it.
        options.addressStep = [](ReadReportCycle &cycle, const QByteArray &address) {
            const std::optional<QByteArray> reply = cycle.acceptedReply(address);
            if (!reply)
                return;
            ResultsBox &results = cycle.results();
            results.append(cycle.responseLine(address));
            WriteUnitConfigLines(*reply, UnitConfigFamily(cycle.controls()),
                                 [&results](const QByteArray &line) { results.append(line); });
        };
        return options;
    }();
    return row;
}

const ReadRow &DimmingRegisterRow()
{
    static const ReadRow row = [] {
        ReadRow dimming = RegisterRow("Read Dimming Register", protocol::SpecialFunctionLabel::DimmingRegister,
                                      kDimmingRegisterDataLength, {}, "DimmingRegister", "Read Dimming Register");
        // The family is asked afresh for every reply, and the explanation comes before the
        // response line, so a failing one leaves no response line behind.
        dimming.addressStep = [](ReadReportCycle &cycle, const QByteArray &address) {
            const std::optional<QByteArray> reply = cycle.acceptedReply(address);
            if (!reply)
                return;
            const QByteArray lines = DecodeDimmingRegisterReply(*reply, DimmingRegisterFamily(cycle.controls()));
            cycle.results().append(cycle.responseLine(address) + lines);
        };
        return dimming;
    }();
    return row;
}

const ReadRow &UnitDimmingRow()
{
    static const ReadRow row = [] {
        ReadRow unit = RegisterRow("Read Unit Dimming Register", protocol::SpecialFunctionLabel::UnitDimming, kUnitDimmingDataLength,
                                   DecodeUnitDimmingReply, "UnitDimming", "");
        unit.failureLine = "Error occurred while reading the Unit Dimming Register command.";
        return unit;
    }();
    return row;
}

} // namespace diagnostics
