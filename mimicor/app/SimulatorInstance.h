#pragma once

#include "platform/SingleInstanceClaim.h"

#include <QString>

namespace mimicor::app {

// One simulator per window class: the first start claims the class's name on the instance
// channel and stays; a later one brings that window forward and ends, handing nothing over.
class SimulatorInstance {
public:
    enum class Outcome {
        Instance,       // this process shows the window: channel() takes the messages
        BroughtForward, // the running copy was restored and raised: end
        Failed,         // the name can neither be claimed nor reached: errorString() says why
    };

    explicit SimulatorInstance(QString name);

    Outcome claimOrBringForward();

    platform::InstanceChannel *channel() const { return m_claim.channel(); }
    QString errorString() const { return m_claim.errorString(); }

private:
    platform::SingleInstanceClaim m_claim;
};

} // namespace mimicor::app
