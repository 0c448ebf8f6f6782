#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Determine Sign Model: finds the first address of the selection whose sign answers the
// general-information read, names its model from the firmware part number, refines the four
// outdoor models with the DIP switch, serial number and sign size reads, reports model, size
// and firmware in the main window's results box and offers to make the findings the defaults
// (SignModel, SignTypeCode and the lamp-test keys LampTestSignType, LampTestColumns and
// LampTestRows). Every query goes out with the type code "Z"; gSignTypeCode gets its value
// back afterwards unless the findings were accepted.
namespace diagnostics {

class DiagnosticsContext;
class SignModelTable;

void DetermineSignModel(DiagnosticsContext &context);

// Reads the sign size of one address into gSignColumns and gSignRows. True when a reply, or
// the lack of one, was handled and reported; false when the link was missing, the port did
// not open or the reply could not be taken apart.
bool GetSize(DiagnosticsContext &context, const QByteArray &address);

// The size the two indoor models without a size of their own are given: 240 columns by
// 16 rows for the model of the row with the blank type letter, 240 by 32 for that of the row
// with the letter "x".
struct SignSize {
    qint16 columns = 0;
    qint16 rows = 0;
};
std::optional<SignSize> FixedSignSize(const QString &model, const SignModelTable &table);

// LampTestSignType for an accepted model: "8300", "7100" or "All".
QString LampTestSignTypeFor(const QString &model, const QByteArray &suffix);

} // namespace diagnostics
