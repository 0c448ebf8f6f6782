#pragma once

#include <QByteArray>

namespace platform {

// PBKDF2 with HMAC-SHA-256 (RFC 8018): `length` bytes of key from `password` and `salt` after
// `iterations` rounds (fewer than one count as one).
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, qsizetype length);

} // namespace platform
