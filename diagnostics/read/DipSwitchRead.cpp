#include "diagnostics/read/DipSwitchRead.h"

#include "diagnostics/read/GeneralInfoRead.h"
#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/ReplyCut.h"

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"

#include "protocol/SpecialFunctionLabel.h"

#include "platform/RunTime.h"

#include <array>

namespace diagnostics {

namespace {

constexpr char kDipPrefix[] = "EU6";
constexpr qsizetype kDipReplyLength = 21;

enum class Family { F4410, F4402, Undetermined };

Family familyOf(const ControllerFamilyKey &key)
{
    if (key == kDipFamily4410)
        return Family::F4410;
    if (key == kDipFamily4402)
        return Family::F4402;
    return Family::Undetermined;
}

// The 28 positions the record carries, most significant bit of the first pair first:
// S1-3 to S1-10, S2-1 to S2-10, S3-1 to S3-10. The low four bits of the last pair are unused.
class DipPositions {
public:
    explicit DipPositions(const QByteArray &bits)
    {
        for (int pair = 0; pair < 4; ++pair) {
            const quint16 value = platform::lenientHexValue(platform::Mid(bits, 1 + 2 * pair, 2));
            for (int bit = 0; bit < 8; ++bit)
                m_on[std::size_t(pair * 8 + bit)] = (value & (0x80 >> bit)) != 0;
        }
    }

    bool on(int bank, int position) const { return m_on[indexOf(bank, position)]; }

    // The positions first.. of a bank as a binary number, the first one weighing 1.
    int weight(int bank, int first, int count) const
    {
        int sum = 0;
        for (int k = 0; k < count; ++k)
            sum |= on(bank, first + k) ? 1 << k : 0;
        return sum;
    }

    QByteArray positionLines(int bank, int first, int last) const
    {
        QByteArray lines;
        for (int position = first; position <= last; ++position) {
            lines += "Dip Switch " + QByteArray::number(bank) + " Position " + QByteArray::number(position)
                + (on(bank, position) ? " on" : " off") + "\r\n";
        }
        return lines;
    }

    QByteArray digits(int bank, int first, int last) const
    {
        QByteArray text;
        for (int position = first; position <= last; ++position)
            text += on(bank, position) ? '1' : '0';
        return text;
    }

private:
    static std::size_t indexOf(int bank, int position)
    {
        return std::size_t(bank == 1 ? position - 3 : bank == 2 ? 8 + position - 1 : 18 + position - 1);
    }

    std::array<bool, 32> m_on{};
};

// A value line and the empty line after it; nothing for no value.
QByteArray value(const QByteArray &text)
{
    return text.isEmpty() ? QByteArray() : text + "\r\n\r\n";
}

// A value line that the next line follows directly.
QByteArray valueWithoutGap(const QByteArray &text)
{
    return text + "\r\n";
}

QByteArray group(const QByteArray &heading, const QByteArray &positionLines, const QByteArray &valueLines)
{
    return (heading.isEmpty() ? QByteArray() : heading + "\r\n") + positionLines + valueLines;
}

QByteArray baudRate(int setting, Family family)
{
    static const std::array<const char *, 8> for4410{
        "Auto baud from 38400 8N1/7E2", "9600 baud", "2400 baud", "38400 baud", "1200 baud", "19200 baud",
        "4800 baud", "Invalid baud rate - defaults to auto baud"};
    static const std::array<const char *, 8> for4402{
        "9600 baud", "9600 baud", "2400 baud", "38400 baud", "1200 baud", "19200 baud",
        "4800 baud", "Invalid baud rate - defaults to 9600 baud"};
    switch (family) {
    case Family::F4410:
        return value(for4410[std::size_t(setting)]);
    case Family::F4402:
        return value(for4402[std::size_t(setting)]);
    case Family::Undetermined:
        break;
    }
    return QByteArray();
}

QByteArray addressLine(int address)
{
    const QByteArray decimal = QByteArray::number(address);
    const QByteArray hex = QByteArray::number(address, 16).toUpper();
    const QByteArray zero = address <= 9 ? "0" : "";
    return "Address = " + zero + decimal + " (" + zero + hex + " hex)";
}

QByteArray selectedTest(int setting, Family family)
{
    static const std::array<const char *, 3> common{"Run Normally Selected", "Match Mode Selected",
                                                    "Test Pattern Selected"};
    if (setting < 3)
        return value(common[std::size_t(setting)]);
    switch (family) {
    case Family::F4410:
        return valueWithoutGap("Reserved Test Select");
    case Family::F4402:
        return value("Diagnostic Serial Trouble Shooting");
    case Family::Undetermined:
        break;
    }
    return QByteArray();
}

QByteArray ramSizeOrReserved(bool on, Family family)
{
    switch (family) {
    case Family::F4410:
        return value("Reserved");
    case Family::F4402:
        return value(on ? "512K RAM" : "128K RAM");
    case Family::Undetermined:
        break;
    }
    return QByteArray();
}

QByteArray signHeight(int sum, Family family)
{
    int drivers = sum + 1;
    if (sum < 2) {
        if (family == Family::Undetermined)
            return QByteArray();
        if (family == Family::F4402)
            drivers = 2 - sum; // the lowest two settings swap places
    }
    return value(QByteArray::number(drivers) + " driver high sign");
}

QByteArray signLength(int sum, Family family)
{
    static const std::array<int, 16> for4402{64, 48, 80, 160, 96, 176, 112, 192, 128, 208, 144, 224, 16, 240, 32, 248};
    if (sum == 0)
        return valueWithoutGap("64 column sign");
    int columns = 0;
    if (sum == 8)
        columns = 128;
    else if (family == Family::F4410)
        columns = 16 * sum;
    else if (family == Family::F4402)
        columns = for4402[std::size_t(sum)];
    else
        return QByteArray();
    return value(QByteArray::number(columns) + " column sign");
}

} // namespace

ControllerFamilyKey DipFamilyOf(const QByteArray &generalInfoReply)
{
    if (generalInfoReply.contains("44100007"))
        return kDipFamily4410;
    if (generalInfoReply.contains("44020007"))
        return kDipFamily4402;
    return {};
}

QByteArray DecodeDipSwitches(const QByteArray &bits, const ControllerFamilyKey &key)
{
    const DipPositions dip(bits);
    const Family family = familyOf(key);
    static const std::array<const char *, 4> testModes{"Normal Mode", "Display Temperature Test Mode",
                                                       "Production Test Mode", "Normal Mode"};

    QByteArray out;
    out += group("Baud Rate Dips:", dip.positionLines(1, 3, 5),
                 baudRate(dip.on(1, 3) * 4 + dip.on(1, 4) * 2 + dip.on(1, 5), family));
    out += group("Reserved Dips:", dip.positionLines(1, 6, 6), "\r\n");
    switch (family) {
    case Family::F4410:
        out += group("Master/Slave Dips:", dip.positionLines(1, 7, 7),
                     value(dip.on(1, 7) ? "Slave Display" : "Master Display"));
        break;
    case Family::F4402:
        out += group("IR Enabled/Disabled Dips:", dip.positionLines(1, 7, 7),
                     value(dip.on(1, 7) ? "IR disabled" : "IR enabled"));
        break;
    case Family::Undetermined:
        out += dip.positionLines(1, 7, 7);
        break;
    }
    out += group("Test Mode Dips:", dip.positionLines(1, 8, 9),
                 value(testModes[std::size_t(dip.on(1, 8) * 2 + dip.on(1, 9))]));
    out += group("Clear Memory Enabled/Disabled Dips:", dip.positionLines(1, 10, 10),
                 value(dip.on(1, 10) ? "Clear Memory Enabled" : "Clear Memory Disabled"));
    out += group("Address Dips:", dip.positionLines(2, 1, 7), value(addressLine(dip.weight(2, 1, 7))));
    out += group("Data Format Dips:", dip.positionLines(2, 8, 8),
                 value(dip.on(2, 8) ? "7E2 Data Format" : "8N1 Data Format"));
    out += group("Selected Test Dips:", dip.positionLines(2, 9, 10),
                 selectedTest(dip.on(2, 9) * 2 + dip.on(2, 10), family));
    out += group("Ram Size or Reserved Dips:", dip.positionLines(3, 1, 1), ramSizeOrReserved(dip.on(3, 1), family));
    out += group("Flash Manufacturer Dips:", dip.positionLines(3, 2, 2),
                 value(dip.on(3, 2) ? "Reserved" : "SST39F010 programming algorithm"));
    out += group("Driver Board Height Dips:", dip.positionLines(3, 3, 3),
                 value(dip.on(3, 3) ? "16 row high driver board" : "8 row high driver board"));
    out += group("Sign Height Dips:", dip.positionLines(3, 4, 6), signHeight(dip.weight(3, 4, 3), family));
    out += group("Sign Length Dips:", dip.positionLines(3, 7, 10), signLength(dip.weight(3, 7, 4), family));

    out += "S1 XX" + dip.digits(1, 3, 10) + "\r\n";
    out += "S2 " + dip.digits(2, 1, 10) + "\r\n";
    out += "S3 " + dip.digits(3, 1, 10) + "\r\n";
    return out;
}

QByteArray DecodeDipSwitchReply(const QByteArray &reply, const ControllerFamilyKey &family)
{
    const ReplyCut cut(reply, kDipPrefix);
    // Four hexadecimal digits of KB, 0 to 65535 ("FFFF" is 65535 KB).
    const quint32 ramKb = platform::lenientHexValue(cut.at(12, 4));
    return DecodeDipSwitches(cut.at(4, 8), family) + "\r\nTotal RAM size is " + QByteArray::number(ramKb)
        + " KB\r\n";
}

const ReadRow &DipMemorySizeRow()
{
    static const ReadRow row{
        .heading = "Read Dip Switch and Memory Size Register",
        .command = QByteArray("F") + protocol::SpecialFunctionLabel::DipSwitches,
        .reply = {.prefix = kDipPrefix, .lengths = {kDipReplyLength}},
        .routineName = QStringLiteral("DipMemorySizeRegister"),
        .commandName = "Dip Switch and Memory Size Register",
        // The general information reply names the family whose words explain the switches.
        .addressStep =
            [](ReadReportCycle &cycle, const QByteArray &address) {
                Globals &globals = cycle.context().globals;
                ControllerFamilyKey family;
                const RawReply info = cycle.transact(address, kGeneralInfoCommand);
                switch (info.outcome) {
                case ReadOutcome::LinkMissing:
                    globals.gCancelFlag = true;
                    return;
                case ReadOutcome::PortError:
                    cycle.results().append(ResultLines::comPortError());
                    break;
                case ReadOutcome::Silent:
                    cycle.results().append("\r\nNo general information response from address " + address
                                           + "\r\nUnable to determine sign type\r\n");
                    break;
                default:
                    // Searched as it stands, a transport's failure text included; nothing is shown.
                    family = DipFamilyOf(info.text);
                    break;
                }
                if (globals.gCancelFlag || globals.gComPortError)
                    return;
                const std::optional<QByteArray> reply = cycle.acceptedReply(address);
                if (reply)
                    cycle.results().append(cycle.responseLine(address) + DecodeDipSwitchReply(*reply, family));
            },
    };
    return row;
}

} // namespace diagnostics
