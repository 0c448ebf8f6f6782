#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace platform {

// The per-user settings store: text values addressed by application, section and key.
// Reading a key that was never written gives empty text.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString value(const QString &application, const QString &section, const QString &key) const = 0;
    virtual void setValue(const QString &application, const QString &section, const QString &key,
                          const QString &value) = 0;
    // Several keys of one section, written in turn: a store that writes its file whole on every
    // change writes it once for all of them.
    using KeyValues = QList<std::pair<QString, QString>>;
    virtual void setValues(const QString &application, const QString &section, const KeyValues &values)
    {
        for (const auto &[key, value] : values)
            setValue(application, section, key, value);
    }
};

// The real store: one INI settings file per application in the settings folder, read by
// QSettings and written whole on every change, the change merged into the file as it finds it.
//
// Every change is made under the file's FileLock, which the system frees the moment its holder
// ends, so no other writer of the store is inside that merge. The store writes a file of texts
// itself, in QSettings' own form, with one sync to the disk. QSettings writes back only a file
// edited by hand to hold other values; it guards its writing with a lock file of its own
// ("<file>.lock"), and one whose owner it cannot tell is gone (left empty by a program killed
// while it created it, or naming a process number another copy of the program has since been
// given) it takes over only once the file is 30 s old, waiting till then: found under the
// FileLock, such a lock file is left over and removed.
class QSettingsStore final : public SettingsStore {
public:
    QString value(const QString &application, const QString &section, const QString &key) const override;
    // A FileLock still held by another after its wait is taken to be a hung program's: the
    // change is then written without it.
    void setValue(const QString &application, const QString &section, const QString &key,
                  const QString &value) override;
    void setValues(const QString &application, const QString &section, const KeyValues &values) override;

    static QString fileOf(const QString &application);
};

} // namespace platform
