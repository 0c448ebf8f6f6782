#include "diagnostics/configure/TechnicianPasscode.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "platform/ConstantTimeEqual.h"
#include "platform/Pbkdf2.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <optional>

namespace diagnostics {

namespace {

constexpr char DeliveredPasscode[] = "vexim";
constexpr int Iterations = 100'000;
constexpr qsizetype SaltLength = 16;
constexpr qsizetype HashLength = 32;

QByteArray hashOf(const QString &passcode, const QByteArray &salt)
{
    return platform::pbkdf2Sha256(passcode.toUtf8(), salt, Iterations, HashLength);
}

// The bytes of a stored hexadecimal text of exactly `length` bytes; nothing for any other text.
std::optional<QByteArray> storedBytes(const QString &text, qsizetype length)
{
    const QByteArray hex = text.trimmed().toLatin1().toLower();
    const QByteArray bytes = QByteArray::fromHex(hex);
    if (bytes.size() != length || bytes.toHex() != hex)
        return std::nullopt;
    return bytes;
}

QString readKey(platform::SettingsStore &store, const QString &key)
{
    return settings::Read(store, settings::section::AppSettings, key);
}

} // namespace

bool IsTechnicianPasscode(platform::SettingsStore &store, const QString &typed)
{
    const QString storedHash = readKey(store, settings::key::TechnicianPasscodeHash);
    if (storedHash.isEmpty())
        return platform::constantTimeEqual(typed.toUtf8(), QByteArray(DeliveredPasscode));
    const std::optional<QByteArray> hash = storedBytes(storedHash, HashLength);
    const QString storedSalt = readKey(store, settings::key::TechnicianPasscodeSalt);
    const std::optional<QByteArray> salt = storedBytes(storedSalt, SaltLength);
    return hash && salt && platform::constantTimeEqual(hashOf(typed, *salt), *hash);
}

void StoreTechnicianPasscode(platform::SettingsStore &store, const QString &passcode)
{
    quint32 words[SaltLength / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray salt(reinterpret_cast<const char *>(words), SaltLength);
    settings::Write(store, settings::section::AppSettings, settings::key::TechnicianPasscodeSalt,
                    QString::fromLatin1(salt.toHex()));
    settings::Write(store, settings::section::AppSettings, settings::key::TechnicianPasscodeHash,
                    QString::fromLatin1(hashOf(passcode, salt).toHex()));
}

} // namespace diagnostics
