#include "kickstand/setup/SeriesTable.h"

#include "kickstand/setup/SetupFiles.h"

namespace kickstand::setup {

namespace {

std::optional<DisplayKind> displayKindOf(const QString &text)
{
    if (text.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
        return DisplayKind::None;
    if (text.compare(QLatin1String("FullMatrix"), Qt::CaseInsensitive) == 0)
        return DisplayKind::FullMatrix;
    if (text.compare(QLatin1String("CharacterMatrix"), Qt::CaseInsensitive) == 0)
        return DisplayKind::CharacterMatrix;
    if (text.compare(QLatin1String("Outdoor"), Qt::CaseInsensitive) == 0)
        return DisplayKind::Outdoor;
    return std::nullopt;
}

std::optional<bool> flagOf(const QString &text)
{
    if (text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

} // namespace

bool SeriesRow::appliesTo(const QString &signType) const
{
    if (fragment.isEmpty() || !signType.contains(fragment))
        return false;
    return unless.isEmpty() || !signType.contains(unless);
}

SeriesTable SeriesTable::parse(const platform::ProfileFile::Snapshot &file)
{
    SeriesTable table;
    for (int number = 1;; ++number) {
        const QString section = QStringLiteral("Row%1").arg(number);
        SeriesRow row;
        row.fragment = file.text(section, QStringLiteral("Fragment"));
        if (row.fragment.isEmpty())
            break;
        row.unless = file.text(section, QStringLiteral("Unless"));
        row.seriesName = file.text(section, QStringLiteral("Series"));
        bool numberRead = false;
        row.compatibility = file.text(section, QStringLiteral("Compatibility")).toInt(&numberRead);
        const auto fullColor = flagOf(file.text(section, QStringLiteral("FullColorBit"), QStringLiteral("0")));
        const auto extended = flagOf(file.text(section, QStringLiteral("ExtendedMem"), QStringLiteral("0")));
        const auto display = displayKindOf(file.text(section, QStringLiteral("Display"), QStringLiteral("None")));
        if (row.seriesName.isEmpty() || !numberRead || row.compatibility < 0 || row.compatibility >= FullColorBit ||
            !fullColor || !extended || !display)
            break;
        row.fullColorBit = *fullColor;
        row.extendedMemory = *extended;
        row.display = *display;
        table.m_rows.append(row);
    }
    return table;
}

SeriesTable SeriesTable::readShipped()
{
    return parse(platform::ProfileFile(shippedFilePath(QString::fromLatin1(FileName))).read());
}

SeriesChoice SeriesTable::choose(const QString &signType, bool multiColor) const
{
    SeriesChoice choice;
    for (const SeriesRow &row : m_rows) {
        if (!row.appliesTo(signType))
            continue;
        choice.seriesName = row.seriesName;
        choice.compatibility = row.compatibility | (row.fullColorBit && multiColor ? FullColorBit : 0);
        if (row.display != DisplayKind::None)
            choice.display = row.display;
        if (row.extendedMemory)
            choice.extendedMemory = true;
    }
    return choice;
}

} // namespace kickstand::setup
