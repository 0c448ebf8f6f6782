#pragma once

#include <QByteArray>
#include <QString>

namespace diagnostics {

// Whether bytes read as UTF-8 judging by their first `limit` bytes: no stray continuation
// byte, every lead byte followed by its continuation bytes (0xFE and 0xFF pass as single
// characters). A sequence that the limit cuts passes; one that the bytes themselves cut off
// does not, and nothing past the bytes is read. No bytes or a limit of 0 or less: false.
bool LooksLikeUtf8(QByteArrayView bytes, qint32 limit);

QByteArray ToUtf8(const QString &text);
QString FromUtf8(QByteArrayView bytes);

} // namespace diagnostics
