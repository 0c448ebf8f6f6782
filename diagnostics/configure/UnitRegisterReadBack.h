#pragma once

#include <QByteArray>

namespace diagnostics {

// How the answer to a unit register read-back ("FU1", "FU2", "FU3", "FU5") stands.
enum class UnitRegisterVerdict {
    Empty,          // nothing came
    Unrecognizable, // no "E" + label, no EOT, or another length from there to the end
    Valid,
};

struct UnitRegisterReply {
    UnitRegisterVerdict verdict = UnitRegisterVerdict::Empty;
    QByteArray data; // a valid answer's characters after "E" + label, to its end
};

// The length of a valid answer from "E" to the end: 17 for U1, 11 for U2 and U3, 26 for U5;
// 0 for a label without a read-back here.
qsizetype UnitRegisterReplyLength(const QByteArray &label);

// Unlike the other read-backs of the dialog this one does not look for the word "error": a
// failure text of the link is judged like any answer, and so is unrecognizable.
UnitRegisterReply JudgeUnitRegisterReply(const QByteArray &reply, const QByteArray &label);

// What a valid answer shows, from its data. Numbers are read as hexadecimal (digits of
// either case up to the first other character) and shown in decimal.
// "Address 01 Sign Size" CR LF "120 Columns by 16 Rows".
QByteArray SignSizeReadBack(const QByteArray &address, const QByteArray &data);
// "Address 01 Test Mode is Test Match Mode".
QByteArray TestModeReadBack(const QByteArray &address, const QByteArray &data);
// The address the serial address register holds, and "Address 05 address register is set to 05".
QByteArray SerialAddressOf(const QByteArray &data);
QByteArray SerialAddressReadBack(const QByteArray &address, const QByteArray &data);

// The lines of the other options register, options 1 to 12, for basic tab `index`: each
// option's text, the note of the options the tab's signs lack, CR LF. An option character
// no text is for gives no line for the first three options and the note or an empty line
// for the others. Decoding stops at an option character that is not a decimal digit:
// `text` holds the lines before it and `complete` is false.
struct UnitConfigReadBack {
    QByteArray text;
    bool complete = true;
};
UnitConfigReadBack DecodeUnitConfigReadBack(const QByteArray &data, qint16 index);

} // namespace diagnostics
