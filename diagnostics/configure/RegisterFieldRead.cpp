#include "diagnostics/configure/RegisterFieldRead.h"

#include "diagnostics/configure/ConfigureLink.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/configure/TransportTries.h"

namespace diagnostics {

std::optional<QByteArray> FieldAfter(const QByteArray &reply, QByteArrayView prefix, qsizetype width)
{
    const qsizetype at = reply.indexOf(prefix);
    if (prefix.isEmpty() || at < 0)
        return std::nullopt;
    return reply.mid(at + prefix.size(), width);
}

ReadBack ReadRegisterField(ConfigureRun &run, const QByteArray &address, const QByteArray &label, qsizetype width,
                           QByteArray &field, QByteArray &reply)
{
    if (!SendReceiveOnTransport(run, ConfigureFrame(run, address, 'F', label), reply))
        return ReadBack::Failed;
    const std::optional<QByteArray> found = FieldAfter(reply, "E" + label, width);
    if (!found) {
        AppendUnrecognizable(run.status(), address, reply);
        return ReadBack::Unrecognizable;
    }
    field = *found;
    return ReadBack::Read;
}

} // namespace diagnostics
