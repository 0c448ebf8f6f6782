#include "suite/password/StoredPassword.h"

#include "platform/ConstantTimeEqual.h"
#include "suite/password/PasswordScrambler.h"

#include "platform/Cp1252.h"

namespace suite::password {

StoredPassword StoredPassword::parse(QByteArrayView value)
{
    StoredPassword stored;
    if (value.isEmpty())
        return stored;
    if (PasswordHash::looksLike(value)) {
        stored.m_hash = PasswordHash::parse(value);
        stored.m_form = stored.m_hash ? Form::Hash : Form::Damaged;
        return stored;
    }
    stored.m_form = Form::Scrambled;
    stored.m_scrambled = value.toByteArray();
    return stored;
}

bool StoredPassword::matches(const QString &typed) const
{
    switch (m_form) {
    case Form::None: return typed.isEmpty();
    case Form::Hash: return m_hash->matches(typed);
    case Form::Damaged: return false;
    case Form::Scrambled: {
        const QByteArray bytes = platform::Cp1252::fromUnicode(typed);
        if (platform::Cp1252::toUnicode(bytes) != typed)
            return false;
        return platform::constantTimeEqual(bytes, UnscramblePassword(m_scrambled));
    }
    }
    return false;
}

} // namespace suite::password
