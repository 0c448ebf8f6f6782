// resubmit.ini as the communications manager reads it back: the failed jobs' slots, their
// records and time stamps.
#include "fuzz/FuzzInput.h"

#include "tallyhub/log/EncodePagerEscapes.h"
#include "tallyhub/log/ResubmitRecord.h"
#include "tallyhub/log/TimeText.h"

#include "platform/ProfileFile.h"

using fuzz::check;
using namespace tallyhub;

namespace {

void checkRecord(const platform::ProfileFile::Snapshot &file, int job)
{
    const ResubmitRecord::Record record = ResubmitRecord::read(file, job);
    check(record.settings.jobNumber == job);
    check(record.settings.parity == 'N' || record.settings.parity == 'E');
    for (const QByteArray &pager : {record.settings.pagerHeader, record.settings.pagerTrailer}) {
        const QByteArray stored = EncodePagerEscapes(pager);
        check(!stored.contains('\r') && !stored.contains('\n') && !stored.contains('\0'));
        check(DecodePagerEscapes(stored) == pager);
    }
    if (const std::optional<QDateTime> stamp = TimeText::parseStamp(record.timeStamp)) {
        check(stamp->isValid());
        check(TimeText::parseStamp(TimeText::stamp(*stamp)) == stamp);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const QByteArray asked = input.take(input.byte() % 12);
    const platform::ProfileFile::Snapshot file = platform::ProfileFile::Snapshot::parse(input.rest());

    for (const int job : ResubmitRecord::jobNumbers(file)) {
        check(job >= 0);
        check(ResubmitRecord::jobNumberOf(QByteArray::number(job)) == job);
        checkRecord(file, job);
    }
    if (const std::optional<int> job = ResubmitRecord::jobNumberOf(asked)) {
        check(QByteArray::number(*job) == asked);
        checkRecord(file, *job);
    }
    return 0;
}
