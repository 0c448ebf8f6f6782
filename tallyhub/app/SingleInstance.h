#pragma once

#include "platform/InstanceChannel.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace tallyhub {

// The communications manager runs once per user: the first start claims the name and stays,
// every later one hands its job line to it and ends.
class SingleInstance {
public:
    static constexpr char Name[] = "QDVTallyhub";

    enum class Outcome {
        Instance,  // this process is the running copy: channel() takes the hand-overs
        HandedOver, // the running copy took the job line (or there was none to give): end
        Failed,    // the name can neither be claimed nor reached: errorString() says why
    };

    explicit SingleInstance(QString name = QString::fromLatin1(Name));

    // Claims the name, or hands `jobLine` to the copy that holds it. When that copy goes away
    // before it answers, this process claims the name itself, so the line is never lost.
    Outcome claimOrHandOver(const QByteArray &jobLine);

    platform::InstanceChannel *channel() const { return m_channel.get(); }
    QString errorString() const { return m_error; }

private:
    QString m_name;
    std::unique_ptr<platform::InstanceChannel> m_channel;
    QString m_error;
};

} // namespace tallyhub
