#pragma once

#include "venuebook/job/JobState.h"

#include "protocol/CommandCode.h"
#include "protocol/SignPacket.h"

#include <QByteArray>
#include <QByteArrayView>

namespace venuebook::job {

// A site file's packet in the site's form, up to its first command: SOH and the site's
// address field (never the pager's "z" of the text files).
inline protocol::SignPacket siteFilePacket(const JobState &job)
{
    protocol::SignPacket packet(job.form);
    packet.address(job.addressField);
    return packet;
}

// Opens the next special-function command of a site file, closing the one before it.
// Data added after it is escaped whole in the bracket form, so the file stays printable.
inline protocol::SignPacket &specialFunction(protocol::SignPacket &packet, QByteArrayView label)
{
    return packet.command(protocol::CommandCode::WriteSpecialFunction).data(label);
}

} // namespace venuebook::job
