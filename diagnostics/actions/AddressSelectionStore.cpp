#include "diagnostics/actions/AddressSelectionStore.h"
#include "diagnostics/actions/AddressSelection.h"
#include "diagnostics/actions/SignTypeCodes.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/Globals.h"

#include "platform/Cp1252.h"

#include <limits>

namespace diagnostics {

namespace key = settings::key;
namespace section = settings::section;

AddressDialogState &addressDialogState()
{
    static AddressDialogState state;
    return state;
}

qint16 AddressCountOf(const QByteArray &text)
{
    return qint16(qMin<qsizetype>(text.count(','), std::numeric_limits<qint16>::max()));
}

void LoadStoredAddresses()
{
    gCancelFlag = false;
    gComPortError = false;
    AddressSelection &selection = addressSelection();
    const QString count = settings::Read(section::AppSettings, key::NumberOfAdrs);
    if (count.isEmpty()) {
        selection.allAddresses = false;
        selection.text = platform::Cp1252::fromUnicode(settings::fallback::AdrsList);
        settings::Write(section::AppSettings, key::AdrsList, settings::fallback::AdrsList);
        settings::Write(section::AppSettings, key::NumberOfAdrs, settings::fallback::NumberOfAdrs);
    } else if (count == QStringLiteral("0")) {
        selection.allAddresses = true;
        selection.text.clear();
    } else {
        selection.allAddresses = false;
        selection.text = platform::Cp1252::fromUnicode(settings::Read(section::AppSettings, key::AdrsList));
    }
    gNumberOfAdrs = AddressCountOf(selection.text);
    addressDialogState().loaded = true;
}

void ActivateStoredTypeCode()
{
    const QString stored = settings::Read(section::AppSettings, key::SignTypeCode);
    AddressDialogState &state = addressDialogState();
    if (stored.isEmpty()) {
        state.typeCodeRow = AllSignsTypeCodeRow;
        gSignTypeCode = SignTypeCodeRows().at(AllSignsTypeCodeRow).code;
        return;
    }
    gSignTypeCode = platform::Cp1252::fromUnicode(stored);
    const QString model = gSignTypeCode == "v" ? settings::Read(section::AppSettings, key::SignModel) : QString();
    if (const int row = StoredTypeCodeRow(gSignTypeCode, model); row >= 0)
        state.typeCodeRow = row;
}

void StoreAddressSelection()
{
    const AddressSelection &selection = addressSelection();
    if (selection.allAddresses) {
        settings::Write(section::AppSettings, key::NumberOfAdrs, QStringLiteral("0"));
    } else {
        settings::Write(section::AppSettings, key::AdrsList, platform::Cp1252::toUnicode(selection.text));
        settings::Write(section::AppSettings, key::NumberOfAdrs, QString::number(gNumberOfAdrs));
    }
    settings::Write(section::AppSettings, key::SignTypeCode, platform::Cp1252::toUnicode(gSignTypeCode));
}

void LoadAddressSelection()
{
    if (!addressDialogState().loaded)
        LoadStoredAddresses();
    ActivateStoredTypeCode();
}

} // namespace diagnostics
