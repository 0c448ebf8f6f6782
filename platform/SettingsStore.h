#pragma once

#include <QString>

namespace platform {

// The per-user settings store: text values addressed by application, section and key.
// Reading a key that was never written gives empty text.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString value(const QString &application, const QString &section, const QString &key) const = 0;
    virtual void setValue(const QString &application, const QString &section, const QString &key,
                          const QString &value) = 0;
};

// The real store: one settings file per application in the settings folder, written whole
// on every change.
class QSettingsStore final : public SettingsStore {
public:
    QString value(const QString &application, const QString &section, const QString &key) const override;
    void setValue(const QString &application, const QString &section, const QString &key,
                  const QString &value) override;

    static QString fileOf(const QString &application);
};

} // namespace platform
