#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace platform {
class SettingsStore;
}

namespace dockrail::bar {

// What the bar keeps in the per-user settings store between runs.
struct BarSettings {
    static constexpr char Application[] = "Tarselink3.0";
    static constexpr char PositionSection[] = "FormPosition";
    static constexpr char LeftKey[] = "FormLeftPosition";
    static constexpr char TopKey[] = "FormTopPosition";
    static constexpr char PathsSection[] = "Paths";
    static constexpr char InstallPathKey[] = "InstallPath";
    static constexpr char PaintPathKey[] = "PaintShopProPath";
    static constexpr char SkinPathKey[] = "SkinPath";

    // The bar's left and top in twips, each only when stored as a number.
    std::optional<int> leftTwips;
    std::optional<int> topTwips;
    QString paintFolder;
    QString skinPath;

    static BarSettings read(const platform::SettingsStore &store);

    static void writePosition(platform::SettingsStore &store, QPoint twips);
    static void writePaths(platform::SettingsStore &store, const QString &installFolder, const QString &paintFolder);
    static void writeSkin(platform::SettingsStore &store, const QString &skinPath);
};

} // namespace dockrail::bar
