#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace suite::password {

// A password kept as a salted PBKDF2-HMAC-SHA-256 hash, in the printable form
// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" (about 120 characters), which carries
// everything needed to check a password against it.
class PasswordHash {
public:
    static constexpr int DefaultIterations = 600000;
    // The most iterations a stored value may ask for: checking a password costs time in
    // proportion, and the value is anyone's to edit.
    static constexpr int MaxIterations = 2000000;
    static constexpr qsizetype SaltBytes = 16;
    static constexpr qsizetype HashBytes = 32;

    // The hash of a password (its UTF-8 bytes) with a fresh random salt. `iterations` is
    // clamped to 1..MaxIterations.
    static PasswordHash of(const QString &password, int iterations = DefaultIterations);

    // Whether a stored value is meant to be in this form (it begins with the form's name).
    static bool looksLike(QByteArrayView text);
    // The hash a stored value holds; nothing when it is not exactly in the form: lowercase or
    // uppercase hex of the right lengths, a decimal iteration count without leading zeros in
    // 1..MaxIterations.
    static std::optional<PasswordHash> parse(QByteArrayView text);
    QByteArray text() const;

    // Derives the hash of `password` with this salt and count and compares in constant time.
    bool matches(const QString &password) const;

    int iterations() const { return m_iterations; }
    const QByteArray &salt() const { return m_salt; }

private:
    PasswordHash(int iterations, QByteArray salt, QByteArray hash);
    static QByteArray derive(const QString &password, const QByteArray &salt, int iterations);

    int m_iterations;
    QByteArray m_salt;
    QByteArray m_hash;
};

} // namespace suite::password
