#include "suite/job/RunSequenceFile.h"

#include "suite/job/JobFile.h"
#include "suite/job/SiteFilePacket.h"

#include "protocol/SpecialFunctionLabel.h"

namespace suite::job {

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

} // namespace suite::job
