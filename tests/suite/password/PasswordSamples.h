#pragma once

#include <QByteArray>

// What the password tests share.
namespace password_samples {

// Few iterations keep the tests quick; the form and the checks do not depend on the count.
inline constexpr int QuickIterations = 1000;

// "Okz" as an older version scrambled it: 'O' + 40; 'k' + 50 - 91; 'z' + 91 - 45 - 60.
inline const QByteArray ScrambledOkz = QByteArray::fromHex("772842a5326cc4d35b");

} // namespace password_samples
