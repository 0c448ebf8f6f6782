#pragma once

#include "suite/password/PasswordHash.h"
#include "suite/password/StoredPassword.h"

#include "platform/ProfileFile.h"

#include <QString>

namespace suite::password {

// A program's password, kept in a profile file (WIN.INI [CorrelationCode], one key per
// program) as a salted hash. A value an older version scrambled is still read; the next
// setPassword() replaces it with a hash.
class PasswordStore {
public:
    static inline const QString Section = QStringLiteral("CorrelationCode");
    static inline const QString EditorKey = QStringLiteral("Code3");
    static inline const QString SiteManagerKey = QStringLiteral("Code2");
    // What the programs read of the value, as the older versions did.
    static constexpr qsizetype MaxValueLength = 255;

    // `iterations` is the cost of the hashes this store writes; values already stored keep
    // their own.
    PasswordStore(platform::ProfileFile file, QString key, int iterations = PasswordHash::DefaultIterations);

    // The message editor's and the site manager's passwords in WIN.INI.
    static PasswordStore editor();
    static PasswordStore siteManager();

    // The value as stored now.
    StoredPassword stored() const;
    bool isSet() const { return stored().isSet(); }

    // Stores the hash of `password`; the empty password removes the key (no password). The
    // file is made readable and writable by its owner only before the hash goes in, and keeps
    // that through later writes. False when the file could not be written or restricted; the
    // stored value is then as it was and errorString() says why.
    bool setPassword(const QString &password);

    const QString &errorString() const { return m_error; }
    const platform::ProfileFile &file() const { return m_file; }
    const QString &key() const { return m_key; }

private:
    bool restrictToOwner();

    platform::ProfileFile m_file;
    QString m_key;
    int m_iterations;
    QString m_error;
};

} // namespace suite::password
