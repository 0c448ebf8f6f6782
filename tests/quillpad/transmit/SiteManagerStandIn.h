#pragma once

#include "quillpad/transmit/TransmissionHandOver.h"

#include "tests/fixtures/ChannelStandIn.h"

#include "platform/InstanceKinds.h"

#include <QList>

namespace quillpadtest {

// The site manager's window on the instance channel: it records every message and answers
// each with `answer`.
class SiteManagerStandIn {
public:
    explicit SiteManagerStandIn(qint32 answer = 0)
        : m_channel(QString::fromLatin1(quillpad::transmit::TransmissionHandOver::SiteManagerName),
                    [answer](qint32) { return answer; })
    {
    }

    bool listening() const { return m_channel.listening(); }

    QList<fixtures::ChannelStandIn::Received> requests() const { return m_channel.received(); }

    // The first number of every transmission request, in order.
    QList<qint32> transmissions() const
    {
        QList<qint32> which;
        for (const fixtures::ChannelStandIn::Received &request : requests())
            if (request.kind == platform::InstanceKind::TransmitRequest)
                which.append(request.first);
        return which;
    }

private:
    fixtures::ChannelStandIn m_channel;
};

} // namespace quillpadtest
