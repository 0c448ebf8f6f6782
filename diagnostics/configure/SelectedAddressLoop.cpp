#include "diagnostics/configure/SelectedAddressLoop.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/RunTimeError.h"

namespace diagnostics {

bool ForEachSelectedAddress(ConfigureRun &run, const std::function<bool(const QByteArray &address)> &step)
{
    const qint16 limit = run.context.globals.gNumberOfAdrs;
    const QList<QByteArray> addresses = run.context.addressWalk(AddressSelection::Kind::Command);
    for (qint16 counter = 1; counter <= limit; ++counter) {
        if (counter > addresses.size())
            throw platform::RunTimeError(platform::RunTimeError::InvalidArgument);
        if (!step(addresses[counter - 1]))
            return false;
    }
    return true;
}

} // namespace diagnostics
