#pragma once

#include "protocol/SpecialFunctionLabel.h"

#include <QByteArray>

// The general information read: firmware, release date, the sign's clock, speaker, memory
// and, from controllers that send the long reply, part numbers and checksums.
namespace diagnostics {

inline constexpr auto &kGeneralInfoLabel = protocol::SpecialFunctionLabel::GeneralInformation;
inline constexpr char kGeneralInfoCommand[] = "F\"";
inline constexpr char kGeneralInfoPrefix[] = "E\"";
inline constexpr char kGeneralInfoHeading[] = "Read General Information";
inline constexpr char kGeneralInfoCommandName[] = "General Info"; // "Error occurred while sending ... command."
inline constexpr char kGeneralInfoRoutineName[] = "GeneralInfo";
// The "unable to determine" box of this read has always named the routine with a blank.
inline constexpr char kGeneralInfoUndecodedRoutineName[] = "General Info";
// Lengths from the "E" of the prefix to the end of the reply.
inline constexpr qsizetype kGeneralInfoShortLength = 37;
inline constexpr qsizetype kGeneralInfoLongLength = 68;

struct GeneralInfoRecord {
    enum class Form { Short, Long };
    Form form = Form::Short;
    QByteArray firmware;            // version and revision: the controller's firmware part number
    QByteArray releaseDateFirst;    // the two halves of the release date, shown joined by "/"
    QByteArray releaseDateSecond;
    QByteArray timeOfDay;           // HHMM, 24-hour clock
    QByteArray timeFormat;          // S, M or T
    QByteArray speaker;             // "00" on, "FF" off
    quint32 totalMemory = 0;        // bytes
    quint32 freeMemory = 0;
    // Long form only (empty in the short form).
    QByteArray peripheralPart;
    QByteArray fpgaPart;
    QByteArray mainLowChecksum;
    QByteArray mainHighChecksum;
    QByteArray peripheralChecksum;
};

// The prefix, an EOT, and 37 or 68 characters from the prefix to the end. Tested in that
// order, so a reply without the prefix is simply not accepted.
bool GeneralInfoReplyAccepted(const QByteArray &reply);

// The fields, cut from the first prefix on: the long form when 68 characters run from the
// prefix to the end, else the short form. Raises error 5 when the prefix is missing.
GeneralInfoRecord GeneralInfoRecordOf(const QByteArray &reply);

// " On" for "00", " Off" for "FF", empty otherwise (exact, case-sensitive).
QByteArray DecodeSpeakerStatus(const QByteArray &field);

// The lines shown for an accepted reply, closed by an empty line.
QByteArray DecodeGeneralInfo(const QByteArray &reply);

} // namespace diagnostics
