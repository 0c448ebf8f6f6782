#include "diagnostics/actions/AddressSelectionStore.h"
#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/actions/SignTypeCodes.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/DiagnosticsContext.h"

#include "platform/Cp1252.h"

#include <limits>

namespace diagnostics {

namespace key = settings::key;
namespace section = settings::section;

qint16 AddressCountOf(const QByteArray &text)
{
    return qint16(qMin<qsizetype>(text.count(','), std::numeric_limits<qint16>::max()));
}

void LoadStoredAddresses(DiagnosticsContext &context)
{
    context.globals.gCancelFlag = false;
    context.globals.gComPortError = false;
    AddressSelection &selection = context.addresses;
    const QString count = settings::Read(context.settings, section::AppSettings, key::NumberOfAdrs);
    if (count.isEmpty()) {
        selection.allAddresses = false;
        selection.text = platform::Cp1252::fromUnicode(settings::fallback::AdrsList);
        settings::Write(context.settings, section::AppSettings,
                        {{key::AdrsList, settings::fallback::AdrsList},
                         {key::NumberOfAdrs, settings::fallback::NumberOfAdrs}});
    } else if (count == QStringLiteral("0")) {
        selection.allAddresses = true;
        selection.text.clear();
    } else {
        selection.allAddresses = false;
        selection.text =
            platform::Cp1252::fromUnicode(settings::Read(context.settings, section::AppSettings, key::AdrsList));
    }
    context.globals.gNumberOfAdrs = AddressCountOf(selection.text);
    context.addressDialog.loaded = true;
}

void ActivateStoredTypeCode(DiagnosticsContext &context)
{
    const QString stored = settings::Read(context.settings, section::AppSettings, key::SignTypeCode);
    AddressDialogState &state = context.addressDialog;
    if (stored.isEmpty()) {
        state.typeCodeRow = AllSignsTypeCodeRow;
        context.globals.gSignTypeCode = SignTypeCodeRows().at(AllSignsTypeCodeRow).code;
        return;
    }
    context.globals.gSignTypeCode = platform::Cp1252::fromUnicode(stored);
    const QString model = context.globals.gSignTypeCode == "v"
                              ? settings::Read(context.settings, section::AppSettings, key::SignModel)
                              : QString();
    if (const int row = StoredTypeCodeRow(context.globals.gSignTypeCode, model); row >= 0)
        state.typeCodeRow = row;
}

void StoreAddressSelection(DiagnosticsContext &context)
{
    const AddressSelection &selection = context.addresses;
    if (selection.allAddresses) {
        settings::Write(context.settings, section::AppSettings, key::NumberOfAdrs, QStringLiteral("0"));
    } else {
        settings::Write(context.settings, section::AppSettings, key::AdrsList,
                        platform::Cp1252::toUnicode(selection.text));
        settings::Write(context.settings, section::AppSettings, key::NumberOfAdrs,
                        QString::number(context.globals.gNumberOfAdrs));
    }
    settings::Write(context.settings, section::AppSettings, key::SignTypeCode,
                    platform::Cp1252::toUnicode(context.globals.gSignTypeCode));
}

void LoadAddressSelection(DiagnosticsContext &context)
{
    if (!context.addressDialog.loaded)
        LoadStoredAddresses(context);
    ActivateStoredTypeCode(context);
}

} // namespace diagnostics
