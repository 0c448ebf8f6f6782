#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page, in which text from a sign and the results text are shown.
namespace platform::Cp1252 {

QString toUnicode(QByteArrayView bytes);

// Characters the code page lacks become "?".
QByteArray fromUnicode(QStringView text);

} // namespace platform::Cp1252
