#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What the network query sends to each address and how it reads the answers: the
// general-information read, whose firmware part number names the model, and the serial-number
// read, whose first two characters name a variant of two outdoor models.
namespace diagnostics::networkquery {

// The address of a number from 1 to 255: two upper-case hexadecimal digits ("01" .. "FF").
QByteArray AddressText(int number);

// Header, "F" + double quote, EOT; and header, "FA", EOT.
QByteArray GeneralInfoRead(const QByteArray &typeCode, const QByteArray &address);
QByteArray SerialNumberRead(const QByteArray &typeCode, const QByteArray &address);

// The nine firmware characters of a general-information reply: accepted when it holds the
// prefix "E" + double quote and EOT, and runs exactly 37 or 68 characters from the first
// prefix to its end. Nothing for any other reply.
std::optional<QByteArray> FirmwareOf(const QByteArray &reply);

// The first two characters of the serial number: accepted when the reply holds "EA" and EOT
// and runs exactly 28 characters from the first "EA" to its end.
std::optional<QByteArray> SerialNumberStartOf(const QByteArray &reply);

// The two models whose serial number can name another variant.
bool NeedsSerialNumber(const QString &model);

// The model shown for a sign of such a model whose serial number begins with `start`.
QString VariantModel(const QString &model, const QByteArray &start);

} // namespace diagnostics::networkquery
