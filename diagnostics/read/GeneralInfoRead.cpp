#include "diagnostics/read/GeneralInfoRead.h"

#include "diagnostics/link/FunctionsDecoders.h"
#include "diagnostics/link/ReplyFrame.h"
#include "diagnostics/read/ReplyCut.h"

#include "protocol/ControlBytes.h"

namespace diagnostics {

bool GeneralInfoReplyAccepted(const QByteArray &reply)
{
    const ReplyFrame frame = FrameOf(reply, kGeneralInfoPrefix);
    return frame.framed() && frame.lengthIsOneOf({kGeneralInfoShortLength, kGeneralInfoLongLength});
}

GeneralInfoRecord GeneralInfoRecordOf(const QByteArray &reply)
{
    const ReplyCut cut(reply, kGeneralInfoPrefix);
    GeneralInfoRecord record;
    record.form = cut.length() == kGeneralInfoLongLength ? GeneralInfoRecord::Form::Long
                                                          : GeneralInfoRecord::Form::Short;
    record.firmware = cut.at(3, 9);
    record.releaseDateFirst = cut.at(12, 2);
    record.releaseDateSecond = cut.at(14, 2);
    record.timeOfDay = cut.at(16, 4);
    record.timeFormat = cut.at(20, 1);
    record.speaker = cut.at(21, 2);
    record.totalMemory = cut.hexAt(23, 4);
    // Position 27 separates the two memory fields and is never read.
    record.freeMemory = cut.hexAt(28, 4);
    if (record.form == GeneralInfoRecord::Form::Long) {
        record.peripheralPart = cut.at(32, 9);
        record.fpgaPart = cut.at(41, 10);
        record.mainLowChecksum = cut.at(51, 4);
        record.mainHighChecksum = cut.at(55, 4);
        record.peripheralChecksum = cut.at(59, 4);
    }
    return record;
}

QByteArray DecodeSpeakerStatus(const QByteArray &field)
{
    if (field == "00")
        return " On";
    if (field == "FF")
        return " Off";
    return QByteArray();
}

QByteArray DecodeGeneralInfo(const QByteArray &reply)
{
    const GeneralInfoRecord r = GeneralInfoRecordOf(reply);
    QByteArray out = "Firmware Version and Revision: " + r.firmware + "\r\n"
        + "Firmware Release Date: " + r.releaseDateFirst + '/' + r.releaseDateSecond + "\r\n";
    if (r.form == GeneralInfoRecord::Form::Long) {
        out += "Main Low Check Sum: " + r.mainLowChecksum + "\r\n"
            + "Main High Checksum: " + r.mainHighChecksum + "\r\n"
            + "Peripheral Part Number and Version: " + r.peripheralPart + "\r\n"
            + "Peripheral Checksum: " + r.peripheralChecksum + "\r\n"
            + "FPGA Part Number and Version: " + r.fpgaPart + "\r\n";
    }
    out += "Signs Time: " + DecodeTimeOfDay(r.timeOfDay) + "  " + DecodeTimeFormat(r.timeFormat) + "\r\n"
        + "Speaker Status: " + DecodeSpeakerStatus(r.speaker) + "\r\n"
        + "TOTAL memory: " + QByteArray::number(r.totalMemory) + " bytes\r\n"
        + "FREE memory: " + QByteArray::number(r.freeMemory) + " bytes\r\n\r\n";
    return out;
}

} // namespace diagnostics
