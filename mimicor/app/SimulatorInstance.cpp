#include "mimicor/app/SimulatorInstance.h"

#include "platform/InstanceKinds.h"

namespace mimicor::app {

namespace {

constexpr int ActivateTimeoutMs = 1000;

} // namespace

SimulatorInstance::SimulatorInstance(QString name)
    : m_claim(name, QStringLiteral("The running simulator %1 neither answers nor ends.").arg(name))
{
}

SimulatorInstance::Outcome SimulatorInstance::claimOrBringForward()
{
    const auto bringForward = [](const QString &name) {
        return platform::InstanceChannel::send(name, platform::InstanceKind::Activate, 0, 0, {}, ActivateTimeoutMs)
            .has_value();
    };
    switch (m_claim.claimOrHandOver(bringForward)) {
    case platform::SingleInstanceClaim::Outcome::Instance: return Outcome::Instance;
    case platform::SingleInstanceClaim::Outcome::HandedOver: return Outcome::BroughtForward;
    case platform::SingleInstanceClaim::Outcome::Failed: break;
    }
    return Outcome::Failed;
}

} // namespace mimicor::app
