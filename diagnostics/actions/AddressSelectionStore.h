#pragma once

#include <QtGlobal>

// The address selection and the sign type code as the settings store keeps them
// (section AppSettings: AdrsList, NumberOfAdrs "0" for All Addresses, SignTypeCode), and
// what the address dialog remembers between two showings.
namespace diagnostics {

class DiagnosticsContext;

// The count of a list text: its entries, as far as a 16-bit count reaches. Every writer of
// the dialog sets gNumberOfAdrs so, which keeps the count true to the text.
qint16 AddressCountOf(const QByteArray &text);

// What the dialog's Load does: clears gCancelFlag and gComPortError and restores the choice,
// the list and gNumberOfAdrs from the store. Nothing stored: Selected Addresses with "01,",
// stored at once. "0": All Addresses with an empty list. Any other count: Selected
// Addresses with the stored list, its count taken from the list's entries.
void LoadStoredAddresses(DiagnosticsContext &context);

// What the dialog's Activate does: gSignTypeCode becomes the stored SignTypeCode ("Z" when
// none is stored) and the row on show the one the stored code (and model) selects; a code
// that no row carries leaves the row as it was.
void ActivateStoredTypeCode(DiagnosticsContext &context);

// What the dialog's OK stores: the list and its count with Selected Addresses, only the count
// "0" with All Addresses; and gSignTypeCode in both cases.
void StoreAddressSelection(DiagnosticsContext &context);

// At start-up, without showing the dialog: Load (unless it has run) and Activate, so that the
// stored addresses, their count and the sign type code are in force before the first action.
void LoadAddressSelection(DiagnosticsContext &context);

} // namespace diagnostics
