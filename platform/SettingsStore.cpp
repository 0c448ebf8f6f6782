#include "platform/SettingsStore.h"
#include "platform/FileLock.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace platform {

QString QSettingsStore::fileOf(const QString &application)
{
    return QDir(Folders::settingsFolder()).filePath(application + QStringLiteral(".conf"));
}

QString QSettingsStore::value(const QString &application, const QString &section, const QString &key) const
{
    QSettings settings(fileOf(application), QSettings::NativeFormat);
    settings.beginGroup(section);
    const QVariant stored = settings.value(key);
    // A value edited by hand with unquoted commas comes back as a list: it is still one text.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}

void QSettingsStore::setValue(const QString &application, const QString &section, const QString &key,
                              const QString &value)
{
    setValues(application, section, {{key, value}});
}

void QSettingsStore::setValues(const QString &application, const QString &section, const KeyValues &values)
{
    const QString file = fileOf(application);
    const FileLock lock(file);
    if (lock.isLocked()) {
        // QSettings' own lock file, and the one it takes while it removes a stale one.
        const QString leftOver = file + QStringLiteral(".lock");
        QFile::remove(leftOver);
        QFile::remove(leftOver + QStringLiteral(".rmlock"));
    }
    QSettings settings(file, QSettings::NativeFormat);
    settings.beginGroup(section);
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
}

} // namespace platform
