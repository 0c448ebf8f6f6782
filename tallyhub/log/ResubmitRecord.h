#pragma once

#include "tallyhub/queue/JobEntry.h"

#include "platform/ProfileFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One failed job's record in resubmit.ini: the section named by its job number with every
// setting the job was queued with, and its slot "Resub<n>" in section "Resubmittals".
namespace tallyhub::ResubmitRecord {

inline constexpr char SlotsSection[] = "Resubmittals";
inline constexpr char SlotStem[] = "Resub";

// The keys of a job's section in the order they are written.
QList<QString> keys();

// A job number as resubmit.ini holds it, which also names a job folder: decimal digits only,
// without leading zeros (but "0"), within the range of int. Nothing for anything else.
std::optional<int> jobNumberOf(QByteArrayView text);

// The changes that write the job's section whole (any old copy of it deleted first), the keys
// in order, ending with the time stamp and the hour offset. The pager texts go in the form
// EncodePagerEscapes makes.
QList<platform::ProfileFile::Change> sectionChanges(const JobEntry &entry, const QDateTime &written);

// What a record holds, read back.
struct Record {
    // jobNumber and the settings; no fileName, sizes or bytes sent. The pager texts are
    // decoded back to their bytes, the parity is 'N' for 78 or 110 and 'E' otherwise, the
    // start and stop hours are the decimal texts of their numbers, and a record without
    // "Hour Offset" reads 0.
    JobEntry settings;
    // "Time Stamp" as it stands.
    QByteArray timeStamp;

    friend bool operator==(const Record &, const Record &) = default;
};

// The record of the job in the file. Keys that are missing (the whole section, say) read as
// 0 or empty text, as the Error Log queues such a job all the same.
Record read(const platform::ProfileFile::Snapshot &file, int jobNumber);

// The job numbers of the slots "Resub1", "Resub2", ... up to the first empty or missing one,
// in slot order; values that are not job numbers are left out.
QList<int> jobNumbers(const platform::ProfileFile::Snapshot &file);

} // namespace tallyhub::ResubmitRecord
