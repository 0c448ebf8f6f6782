#pragma once

#include "platform/InstanceChannel.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform {

// One running copy of a program per name: the first start claims the name on the instance
// channel and stays; a later start hands its message to the copy that holds the name and
// ends. When that copy goes away before it has taken the message, the name is claimed again,
// so a start whose copy ended just then becomes the running copy itself.
class SingleInstanceClaim {
public:
    enum class Outcome {
        Instance,   // this process holds the name: channel() takes the messages
        HandedOver, // the running copy took the message: end
        Failed,     // the name can neither be claimed nor reached: errorString() says why
    };

    // Gives the running copy under `name` what this start has for it; true once the copy has
    // taken it (or there was nothing to give), false when no copy answered.
    using HandOver = std::function<bool(const QString &name)>;

    // `unansweredText` is what errorString() tells when a copy holds the name but neither
    // answers nor ends.
    SingleInstanceClaim(QString name, QString unansweredText);

    Outcome claimOrHandOver(const HandOver &handOver);
    // For a program that hands a later start's nothing over: the running copy is asked to come
    // forward (restored when minimised), and HandedOver means it did.
    Outcome claimOrBringForward();

    const QString &name() const { return m_name; }
    InstanceChannel *channel() const { return m_channel.get(); }
    const QString &errorString() const { return m_error; }

private:
    QString m_name;
    QString m_unansweredText;
    std::unique_ptr<InstanceChannel> m_channel;
    QString m_error;
};

} // namespace platform
