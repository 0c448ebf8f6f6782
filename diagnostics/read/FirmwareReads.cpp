#include "diagnostics/read/FirmwareReads.h"

#include "diagnostics/read/ReplyCut.h"

namespace diagnostics {

namespace {

// A field shown after its label: position (from 1 at the prefix's "E") and width.
struct ShownField {
    const char *label;
    qsizetype position;
    qsizetype width;
};

QByteArray fieldLines(const ReplyCut &cut, std::initializer_list<ShownField> fields)
{
    QByteArray lines;
    for (const ShownField &field : fields)
        lines += field.label + cut.at(field.position, field.width) + "\r\n";
    return lines;
}

// One half of the running FPGA record, from the position of its part number.
QByteArray fpgaHalf(const ReplyCut &cut, const char *heading, qsizetype at)
{
    return heading + QByteArray("\r\n")
        + fieldLines(cut, {{"part number = ", at, 8},
                           {"major version = ", at + 9, 2},
                           {"minor version = ", at + 12, 2},
                           {"series version = ", at + 15, 1},
                           {"build version = ", at + 17, 2}});
}

} // namespace

QByteArray DecodeControllerFirmware(const QByteArray &reply)
{
    // Twelve-character fields 13 apart, then two of seven 8 apart; the separators between
    // them are never looked at.
    return fieldLines(ReplyCut(reply, "Ev"), {{"Firmware Part Number: ", 3, 12},
                                              {"FPGA Part Number: ", 16, 12},
                                              {"FPGA Controller Part Number: ", 29, 12},
                                              {"FPGA Turbo Part Number: ", 42, 12},
                                              {"Backup FPGA Part Number: ", 55, 12},
                                              {"Backup FPGA Controller Part Number: ", 68, 12},
                                              {"Backup FPGA Turbo Part Number: ", 81, 12},
                                              {"Boot Code Version: ", 94, 12},
                                              {"Controller FPGA Version: ", 107, 7},
                                              {"Turbo FPGA Version: ", 115, 7}});
}

QByteArray DecodeRunningFpga(const QByteArray &reply)
{
    const ReplyCut cut(reply, "EvF");
    return fpgaHalf(cut, "Controller FPGA:", 4) + "\r\n" + fpgaHalf(cut, "Turbo FPGA:", 24);
}

QByteArray DecodeFlashCard(const QByteArray &status)
{
    if (status == "0")
        return "Compact flash card absent";
    if (status == "1")
        return "Compact flash card present";
    return QByteArray();
}

QByteArray DecodeFlashCardReply(const QByteArray &reply)
{
    return DecodeFlashCard(ReplyCut(reply, "EF").at(3, 1)) + "\r\n";
}

const ReadRow &ControllerFwRow()
{
    static const ReadRow row{
        .heading = "Read Controller FW",
        .command = "Fv",
        .reply = {.prefix = "Ev", .lengths = {127}},
        .decoder = DecodeControllerFirmware,
        // The warning box has always named it with a blank, the "unable to determine" box without.
        .routineName = QStringLiteral("Controller FW"),
        .commandName = "Controller FW",
        .undecodedRoutineName = QStringLiteral("ControllerFW"),
    };
    return row;
}

const ReadRow &RunningFpgaRow()
{
    static const ReadRow row{
        .heading = "Read Running FPGA",
        .command = "FvF",
        .reply = {.prefix = "EvF", .lengths = {48}},
        .decoder = DecodeRunningFpga,
        .routineName = QStringLiteral("RunningFPGA"),
        .commandName = "Running FPGA",
    };
    return row;
}

const ReadRow &FlashCardStatusRow()
{
    static const ReadRow row{
        .heading = "Read Flash Card Status",
        .command = "FF",
        .reply = {.prefix = "EF", .lengths = {9}},
        .decoder = DecodeFlashCardReply,
        .routineName = QStringLiteral("FlashCardStatus"),
        .commandName = "Flash Card Status",
    };
    return row;
}

} // namespace diagnostics
