#include "suite/password/PasswordStore.h"

#include <QFile>
#include <QFileInfo>

namespace suite::password {

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

PasswordStore::PasswordStore(platform::ProfileFile file, QString key, int iterations)
    : m_file(std::move(file)), m_key(std::move(key)), m_iterations(iterations)
{
}

PasswordStore PasswordStore::editor()
{
    return PasswordStore(platform::ProfileFile::winIni(), EditorKey);
}

PasswordStore PasswordStore::siteManager()
{
    return PasswordStore(platform::ProfileFile::winIni(), SiteManagerKey);
}

StoredPassword PasswordStore::stored() const
{
    return StoredPassword::parse(m_file.read().value(Section, m_key, {}, MaxValueLength));
}

bool PasswordStore::setPassword(const QString &password)
{
    m_error.clear();
    const bool written =
        password.isEmpty() ? m_file.removeKey(Section, m_key)
                           : restrictToOwner() &&
                                 m_file.setValue(Section, m_key, PasswordHash::of(password, m_iterations).text());
    if (!written && m_error.isEmpty())
        m_error = m_file.errorString();
    return written;
}

// The profile file is replaced whole at every write, and the replacement takes the
// permissions of the file it replaces; so a file created, or narrowed, here before the first
// write stays its owner's through every later write, by any program.
bool PasswordStore::restrictToOwner()
{
    const QString &path = m_file.path();
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly)) {
            m_error = QStringLiteral("%1: %2").arg(path, file.errorString());
            return false;
        }
        file.close();
    }
    if (!QFileInfo(path).isFile())
        return true; // not one the profile file writes; its write says why
    if (!file.setPermissions(OwnerOnly)) {
        m_error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace suite::password
