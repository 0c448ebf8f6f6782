#include "venuebook/job/CountersFile.h"

#include "venuebook/job/JobFile.h"
#include "venuebook/job/SiteFilePacket.h"

#include "protocol/SpecialFunctionLabel.h"

namespace venuebook::job {

namespace {

// Named to be sent after every other file of the job.
constexpr char CountersName[] = "zzzzzzzz.qv";

} // namespace

QByteArray countersPacket(const JobState &job, QByteArrayView recordBytes)
{
    protocol::SignPacket packet = siteFilePacket(job);
    specialFunction(packet, protocol::SpecialFunctionLabel::Counters).data(recordBytes);
    return packet.endPacketWithChecksum().bytes();
}

bool WriteCountersFile(JobState &job, QByteArrayView recordBytes)
{
    return WriteJobFile(job, QString::fromLatin1(CountersName), countersPacket(job, recordBytes));
}

} // namespace venuebook::job
