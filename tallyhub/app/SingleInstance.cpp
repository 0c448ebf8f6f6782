#include "tallyhub/app/SingleInstance.h"

#include "platform/InstanceKinds.h"

namespace tallyhub {

SingleInstance::SingleInstance(QString name)
    : m_claim(std::move(name), QStringLiteral("The running communications manager neither answers nor ends."))
{
}

SingleInstance::Outcome SingleInstance::claimOrHandOver(const QByteArray &jobLine)
{
    const auto handOver = [&jobLine](const QString &name) {
        return jobLine.isEmpty()
            || platform::InstanceChannel::deliver(name, platform::InstanceKind::JobHandOver, 1, 0, jobLine).has_value();
    };
    switch (m_claim.claimOrHandOver(handOver)) {
    case platform::SingleInstanceClaim::Outcome::Instance: return Outcome::Instance;
    case platform::SingleInstanceClaim::Outcome::HandedOver: return Outcome::HandedOver;
    case platform::SingleInstanceClaim::Outcome::Failed: break;
    }
    return Outcome::Failed;
}

} // namespace tallyhub
