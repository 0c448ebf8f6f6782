#include "venuebook/job/RunSequenceFile.h"

#include "venuebook/job/JobFile.h"
#include "venuebook/job/SiteFilePacket.h"

#include "protocol/SpecialFunctionLabel.h"

namespace venuebook::job {

namespace {

constexpr char RunSequenceName[] = "run.seq";
// The labels that follow run in the order given.
constexpr char InOrder[] = "DL";

} // namespace

QByteArray runSequencePacket(const JobState &job)
{
    protocol::SignPacket packet = siteFilePacket(job);
    specialFunction(packet, protocol::SpecialFunctionLabel::RunSequence).data(InOrder).data(job.textLabels);
    return packet.endPacketWithChecksum().bytes();
}

bool WriteRunSequence(JobState &job)
{
    return WriteJobFile(job, QString::fromLatin1(RunSequenceName), runSequencePacket(job));
}

} // namespace venuebook::job
