#pragma once

#include <QByteArray>

namespace diagnostics {

class ConfigureRun;

// The sign's answer to the address status query "F-": "E-", the record, ETX, the checksum and
// EOT. The record is taken by position from the first "E-"; its length and the checksum are
// not looked at, so a field the answer does not reach stays empty (or short).
struct AddressStatusRecord {
    QByteArray typeCode; // the sign type code the sign reports for itself (1 character)
    QByteArray address;  // the serial address it answered with (2 characters)
    QByteArray status;   // its serial error status byte (1 character)
};

enum class AddressStatusVerdict {
    Empty,          // nothing came
    Failure,        // the transport's failure text, or an answer holding "error" (lower case)
    Unrecognizable, // no "E-", or no EOT anywhere in the answer
    Record,         // "E-" and an EOT: the record is there to be shown
};

struct AddressStatusReply {
    AddressStatusVerdict verdict = AddressStatusVerdict::Empty;
    AddressStatusRecord record; // filled in for Record only
};

AddressStatusReply JudgeAddressStatusReply(const QByteArray &reply, bool failed);

// "The " + the sign type's name + " at address " + address + " has " + the decoded error
// status, and CR LF. Several error bits give several lines; a status with neither an error
// bit nor the no-error bit leaves the sentence ending in " has ". A record cut before its
// status character raises error 5.
QByteArray AddressStatusSentence(const AddressStatusRecord &record);

// Change Sign Address: moves the one sign at the current address to the desired address
// ("E7" + desired, sent to the current address), asks the sign at the desired address for
// its address status, reports it and offers to add the desired address to the address list.
// The address list is not used to choose the sign. "00" is refused for both addresses: it
// would reach every sign on the line.
void ChangeAddress(ConfigureRun &run);

} // namespace diagnostics
