#include "platform/SettingsStore.h"
#include "platform/FileLock.h"
#include "platform/Folders.h"
#include "platform/SettingsIniText.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

namespace {

bool isKeyPath(const QString &path)
{
    return !path.isEmpty() && !path.startsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('/'))
           && !path.contains(QLatin1String("//"));
}

// Every key of the file with the change made, when all of them are texts; a file edited by
// hand may hold lists or typed values, which only QSettings itself writes back as they were.
std::optional<QMap<QString, QString>> changedKeys(const QString &file, const QString &section,
                                                  const SettingsStore::KeyValues &values)
{
    QMap<QString, QString> keys;
    for (const auto &[key, value] : values) {
        const QString path = section + QLatin1Char('/') + key;
        if (!isKeyPath(path))
            return std::nullopt;
        keys.insert(path, value);
    }
    const QSettings current(file, QSettings::NativeFormat);
    if (current.status() != QSettings::NoError)
        return std::nullopt;
    for (const QString &key : current.allKeys()) {
        if (keys.contains(key))
            continue;
        const QVariant stored = current.value(key);
        if (stored.typeId() != QMetaType::QString)
            return std::nullopt;
        keys.insert(key, stored.toString());
    }
    return keys;
}

qint64 milliseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1'000'000;
}

// QSettings keeps what it last read of a file, and reads it again only once the file's size or
// time of change (to the millisecond) differs: each new version is made to change later than the
// one it replaced, so that no two versions look alike to it.
void markNewerThan(const QByteArray &path, const struct stat &replaced)
{
    struct stat written {};
    if (::stat(path.constData(), &written) != 0)
        return;
    const qint64 before = milliseconds(replaced.st_mtim);
    if (milliseconds(written.st_mtim) > before)
        return;
    const qint64 after = before + 1;
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(after / 1000), long(after % 1000) * 1'000'000}};
    ::utimensat(AT_FDCWD, path.constData(), times, 0);
}

// The change written as QSettings would write it, under the store's lock, without QSettings' own
// lock file and with one sync to the disk; false where only QSettings can write it.
bool writeChange(const QString &file, const QString &section, const SettingsStore::KeyValues &values)
{
    const std::optional<QMap<QString, QString>> keys = changedKeys(file, section, values);
    if (!keys)
        return false;
    const QByteArray path = QFile::encodeName(file);
    struct stat replaced {};
    const bool existed = ::stat(path.constData(), &replaced) == 0;
    if (WholeFile::write(file, SettingsIniText::text(*keys)).isEmpty() && existed)
        markNewerThan(path, replaced);
    return true;
}

} // namespace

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
    if (writeChange(file, section, values))
        return;
    QSettings settings(file, QSettings::NativeFormat);
    settings.beginGroup(section);
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
}

} // namespace platform
