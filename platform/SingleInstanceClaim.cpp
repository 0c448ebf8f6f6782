#include "platform/SingleInstanceClaim.h"

#include "platform/InstanceKinds.h"

namespace platform {

namespace {

// A running copy that ends just as another starts: the claim is tried again this often.
constexpr int ClaimAttempts = 20;
constexpr int BringForwardTimeoutMs = 1000;

} // namespace

SingleInstanceClaim::SingleInstanceClaim(QString name, QString unansweredText)
    : m_name(std::move(name)), m_unansweredText(std::move(unansweredText))
{
}

SingleInstanceClaim::Outcome SingleInstanceClaim::claimOrHandOver(const HandOver &handOver)
{
    for (int attempt = 0; attempt < ClaimAttempts; ++attempt) {
        auto channel = std::make_unique<InstanceChannel>(m_name);
        if (channel->listen()) {
            m_channel = std::move(channel);
            return Outcome::Instance;
        }
        if (!channel->errorString().isEmpty()) {
            m_error = channel->errorString();
            return Outcome::Failed;
        }
        if (handOver(m_name))
            return Outcome::HandedOver;
    }
    m_error = m_unansweredText;
    return Outcome::Failed;
}

SingleInstanceClaim::Outcome SingleInstanceClaim::claimOrBringForward()
{
    return claimOrHandOver([](const QString &name) {
        return InstanceChannel::send(name, InstanceKind::Activate, 0, 0, {}, BringForwardTimeoutMs).has_value();
    });
}

} // namespace platform
