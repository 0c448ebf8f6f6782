#include "tallyhub/app/SingleInstance.h"

#include "platform/InstanceKinds.h"

namespace tallyhub {

namespace {

// A running copy that ends just as another starts: the claim is tried again this often.
constexpr int ClaimAttempts = 20;

} // namespace

SingleInstance::SingleInstance(QString name) : m_name(std::move(name)) {}

SingleInstance::Outcome SingleInstance::claimOrHandOver(const QByteArray &jobLine)
{
    for (int attempt = 0; attempt < ClaimAttempts; ++attempt) {
        auto channel = std::make_unique<platform::InstanceChannel>(m_name);
        if (channel->listen()) {
            m_channel = std::move(channel);
            return Outcome::Instance;
        }
        if (!channel->errorString().isEmpty()) {
            m_error = channel->errorString();
            return Outcome::Failed;
        }
        if (jobLine.isEmpty())
            return Outcome::HandedOver;
        if (platform::InstanceChannel::deliver(m_name, platform::InstanceKind::JobHandOver, 1, 0, jobLine))
            return Outcome::HandedOver;
    }
    m_error = QStringLiteral("The running communications manager neither answers nor ends.");
    return Outcome::Failed;
}

} // namespace tallyhub
