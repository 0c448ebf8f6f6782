#pragma once

#include "platform/SingleInstanceClaim.h"

#include <QByteArray>
#include <QString>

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

    platform::InstanceChannel *channel() const { return m_claim.channel(); }
    QString errorString() const { return m_claim.errorString(); }

private:
    platform::SingleInstanceClaim m_claim;
};

} // namespace tallyhub
