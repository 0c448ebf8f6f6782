#pragma once

#include <QString>

namespace diagnostics {

// The description of a socket error number: the platform's socket codes, the property
// errors and the socket object's own numbers (40006 and up). A number the table does
// not hold gives the empty text.
QString WinsockErrorText(qint32 number);

} // namespace diagnostics
