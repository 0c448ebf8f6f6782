#include "dockrail/bar/BarSettings.h"

#include "platform/SettingsStore.h"

namespace dockrail::bar {

namespace {

QString text(const platform::SettingsStore &store, const char *section, const char *key)
{
    return store.value(QString::fromLatin1(BarSettings::Application), QString::fromLatin1(section),
                       QString::fromLatin1(key));
}

void write(platform::SettingsStore &store, const char *section, const char *key, const QString &value)
{
    store.setValue(QString::fromLatin1(BarSettings::Application), QString::fromLatin1(section),
                   QString::fromLatin1(key), value);
}

// A stored coordinate; a text that is not a whole number leaves the coordinate as it is.
std::optional<int> coordinate(const QString &stored)
{
    bool ok = false;
    const int value = stored.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

BarSettings BarSettings::read(const platform::SettingsStore &store)
{
    BarSettings settings;
    settings.leftTwips = coordinate(text(store, PositionSection, LeftKey));
    settings.topTwips = coordinate(text(store, PositionSection, TopKey));
    settings.paintFolder = text(store, PathsSection, PaintPathKey);
    settings.skinPath = text(store, PathsSection, SkinPathKey);
    return settings;
}

void BarSettings::writePosition(platform::SettingsStore &store, QPoint twips)
{
    write(store, PositionSection, LeftKey, QString::number(twips.x()));
    write(store, PositionSection, TopKey, QString::number(twips.y()));
}

void BarSettings::writePaths(platform::SettingsStore &store, const QString &installFolder,
                             const QString &paintFolder)
{
    write(store, PathsSection, InstallPathKey, installFolder);
    write(store, PathsSection, PaintPathKey, paintFolder);
}

void BarSettings::writeSkin(platform::SettingsStore &store, const QString &skinPath)
{
    write(store, PathsSection, SkinPathKey, skinPath);
}

} // namespace dockrail::bar
