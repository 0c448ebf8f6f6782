#pragma once

#include "suite/password/PasswordHash.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace suite::password {

// What a stored password value holds, to check typed passwords against:
// - nothing (a missing or empty value): no password is set, and only the empty text matches;
// - a hash (PasswordHash);
// - the scrambled text of an older version (PasswordScrambler), which matches the text it
//   unscrambles to;
// - a damaged hash: a value that names the hash form but is not in it, or asks for more
//   iterations than are allowed. Nothing matches it.
class StoredPassword {
public:
    enum class Form { None, Hash, Scrambled, Damaged };

    StoredPassword() = default;
    static StoredPassword parse(QByteArrayView value);

    Form form() const { return m_form; }
    bool isSet() const { return m_form != Form::None; }
    const std::optional<PasswordHash> &hash() const { return m_hash; }

    // Whether `typed` is the password, compared exactly (case counts). A scrambled value is
    // compared in the Windows-1252 bytes the older version used; text the code page cannot
    // hold matches no scrambled value.
    bool matches(const QString &typed) const;

private:
    Form m_form = Form::None;
    std::optional<PasswordHash> m_hash;
    QByteArray m_scrambled;
};

} // namespace suite::password
