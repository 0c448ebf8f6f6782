#include "diagnostics/actions/AddressListAppend.h"

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/DiagnosticsSettings.h"

#include "platform/Cp1252.h"
#include "platform/RunTimeError.h"

#include <limits>

namespace diagnostics {

void AppendToAddressList(DiagnosticsContext &context, const QByteArray &address)
{
    if (context.globals.gNumberOfAdrs == std::numeric_limits<qint16>::max())
        throw platform::RunTimeError(platform::RunTimeError::Overflow);
    context.addresses.text += address + ',';
    ++context.globals.gNumberOfAdrs;
    settings::Write(context.settings, settings::section::AppSettings, settings::key::AdrsList,
                    platform::Cp1252::toUnicode(context.addresses.text));
    settings::Write(context.settings, settings::section::AppSettings, settings::key::NumberOfAdrs,
                    QString::number(context.globals.gNumberOfAdrs));
}

} // namespace diagnostics
