// The job command line the communications manager is started or handed a job with, and the
// device's pager texts it decodes for the job's entries.
#include "fuzz/FuzzInput.h"

#include "tallyhub/queue/JobEntry.h"
#include "tallyhub/queue/JobLine.h"
#include "tallyhub/queue/JobsDocument.h"

using fuzz::check;
using namespace tallyhub;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);

    const JobLine line = parseJobLine(bytes);
    check(!line.siteName.contains('"') && !line.deviceName.contains('"') && !line.address.contains('"'));
    check(!line.startHour.contains(' ') && !line.stopHour.contains(' '));
    check(line.siteName.size() + line.deviceName.size() + line.address.size() + line.startHour.size()
              + line.stopHour.size() + line.hourOffset.size()
          <= bytes.size());
    if (line.jobNumber) {
        check(*line.jobNumber >= 0);
        check(bytes.startsWith(QByteArray::number(*line.jobNumber)) || bytes.startsWith('0'));
        check(JobsDocument::jobNumberOfLine(JobsDocument::jobListLine(line)) == line.jobNumber);
    }
    check(parseJobLine(bytes) == line);

    // Every escape takes at least as many bytes as it gives.
    check(DecodePagerEscapes(bytes).size() <= bytes.size());
    return 0;
}
