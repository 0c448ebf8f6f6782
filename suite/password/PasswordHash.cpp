#include "suite/password/PasswordHash.h"

#include "platform/ConstantTimeEqual.h"
#include "platform/Pbkdf2.h"

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>

namespace suite::password {

namespace {

constexpr QByteArrayView FormName = "pbkdf2-sha256";
constexpr char Separator = '$';

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Exactly `bytes` bytes written as hex digits; QByteArray::fromHex alone skips anything else.
std::optional<QByteArray> hexBytes(QByteArrayView text, qsizetype bytes)
{
    if (text.size() != 2 * bytes || !std::all_of(text.begin(), text.end(), isHexDigit))
        return std::nullopt;
    return QByteArray::fromHex(text.toByteArray());
}

std::optional<int> iterationCount(QByteArrayView text)
{
    constexpr qsizetype MaxDigits = 9; // fits an int whatever the digits
    if (text.isEmpty() || text.size() > MaxDigits || text[0] == '0')
        return std::nullopt;
    int count = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        count = count * 10 + (c - '0');
    }
    if (count > PasswordHash::MaxIterations)
        return std::nullopt;
    return count;
}

} // namespace

PasswordHash::PasswordHash(int iterations, QByteArray salt, QByteArray hash)
    : m_iterations(iterations), m_salt(std::move(salt)), m_hash(std::move(hash))
{
}

QByteArray PasswordHash::derive(const QString &password, const QByteArray &salt, int iterations)
{
    return platform::pbkdf2Sha256(password.toUtf8(), salt, iterations, HashBytes);
}

PasswordHash PasswordHash::of(const QString &password, int iterations)
{
    iterations = std::clamp(iterations, 1, MaxIterations);
    quint32 words[SaltBytes / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(words);
    QByteArray salt(reinterpret_cast<const char *>(words), SaltBytes);
    QByteArray hash = derive(password, salt, iterations);
    return PasswordHash(iterations, std::move(salt), std::move(hash));
}

bool PasswordHash::looksLike(QByteArrayView text)
{
    return text.startsWith(FormName) && text.size() > FormName.size() && text[FormName.size()] == Separator;
}

std::optional<PasswordHash> PasswordHash::parse(QByteArrayView text)
{
    if (!looksLike(text))
        return std::nullopt;
    const QByteArrayList fields = text.toByteArray().split(Separator);
    if (fields.size() != 4)
        return std::nullopt;
    const std::optional<int> iterations = iterationCount(fields[1]);
    std::optional<QByteArray> salt = hexBytes(fields[2], SaltBytes);
    std::optional<QByteArray> hash = hexBytes(fields[3], HashBytes);
    if (!iterations || !salt || !hash)
        return std::nullopt;
    return PasswordHash(*iterations, std::move(*salt), std::move(*hash));
}

QByteArray PasswordHash::text() const
{
    return FormName.toByteArray() + Separator + QByteArray::number(m_iterations) + Separator + m_salt.toHex() +
           Separator + m_hash.toHex();
}

bool PasswordHash::matches(const QString &password) const
{
    return platform::constantTimeEqual(derive(password, m_salt, m_iterations), m_hash);
}

} // namespace suite::password
