#include "quillpad/settings/QuillpadProfile.h"

#include <algorithm>

namespace quillpad::settings {

using platform::ProfileFile;
using suite::profile::ProfileResult;
using suite::profile::WindowPlacement;
using Change = ProfileFile::Change;

namespace {

namespace Sections {
const QString Settings = QStringLiteral("Settings");
const QString CustomColors = QStringLiteral("CustomColors");
const QString Variables = QStringLiteral("Variables");
} // namespace Sections

namespace Keys {
const QString SeriesName = QStringLiteral("SeriesName");
const QString MenuItems = QStringLiteral("MenuItems");
const QString Icons = QStringLiteral("Icons");
const QString DateFormat = QStringLiteral("DateFormat");
const QString DefaultFont = QStringLiteral("DefaultFont");
const QString PointSize = QStringLiteral("PointSize");
const QString FrameWnd = QStringLiteral("FrameWnd");
const QString LastColor = QStringLiteral("LastColor");
} // namespace Keys

QString colorKey(int index)
{
    return QStringLiteral("Color%1").arg(index);
}

QString variableKey(int index)
{
    return QStringLiteral("Var%1").arg(index);
}

} // namespace

// Reading --------------------------------------------------------------------------------

QString QuillpadProfile::Reading::seriesName() const
{
    return m_file.text(Sections::Settings, Keys::SeriesName);
}

MenuMasks QuillpadProfile::Reading::menuMasks() const
{
    return MenuMasks::parse(m_file.value(Sections::Settings, Keys::MenuItems, MenuMasks::DefaultText));
}

icons::IconStyle QuillpadProfile::Reading::iconStyle() const
{
    return icons::IconStyle(m_file.integer(Sections::Settings, Keys::Icons, int(icons::IconStyle::Pictures)));
}

int QuillpadProfile::Reading::dateFormat() const
{
    return m_file.integer(Sections::Settings, Keys::DateFormat, 0);
}

QString QuillpadProfile::Reading::defaultFont() const
{
    return m_file.text(Sections::Settings, Keys::DefaultFont, QStringLiteral("Courier New"));
}

int QuillpadProfile::Reading::pointSize() const
{
    return m_file.integer(Sections::Settings, Keys::PointSize, 10);
}

std::optional<WindowPlacement> QuillpadProfile::Reading::frameWindow(QSize screen) const
{
    return usablePlacement(WindowPlacement::parse(m_file.value(Sections::Settings, Keys::FrameWnd)), screen);
}

WindowsColor QuillpadProfile::Reading::lastColor() const
{
    return WindowsColor::parse(m_file.value(Sections::CustomColors, Keys::LastColor, "ff0000"));
}

QuillpadProfile::CustomColors QuillpadProfile::Reading::customColors() const
{
    CustomColors colors;
    for (int i = 0; i < CustomColorCount; ++i)
        colors[i] = WindowsColor::parse(m_file.value(Sections::CustomColors, colorKey(i), "ffffff"));
    return colors;
}

QStringList QuillpadProfile::Reading::variables() const
{
    QStringList names;
    for (int i = 0; i < MaxVariables; ++i) {
        const QString name = m_file.text(Sections::Variables, variableKey(i));
        if (name.isEmpty())
            break;
        names.append(name);
    }
    return names;
}

// The profile ------------------------------------------------------------------------------

std::optional<WindowPlacement> QuillpadProfile::usablePlacement(std::optional<WindowPlacement> placement,
                                                                QSize screen)
{
    if (!placement)
        return std::nullopt;
    // The rectangles meet when they overlap in both directions; an empty rectangle meets none.
    // 64 bits, since the numbers of the file may be anything an int holds.
    const bool across = std::max<qint64>(placement->normalLeft, 0) < std::min<qint64>(placement->normalRight, screen.width());
    const bool down = std::max<qint64>(placement->normalTop, 0) < std::min<qint64>(placement->normalBottom, screen.height());
    if (!across || !down)
        return std::nullopt;
    if (placement->showState == ShowMinimized)
        placement->showState = ShowNormal;
    return placement;
}

QuillpadProfile QuillpadProfile::inWindowsFolder()
{
    return QuillpadProfile(ProfileFile::inWindowsFolder(QString::fromLatin1(FileName)));
}

ProfileResult QuillpadProfile::write(const QList<Change> &changes)
{
    return m_file.write(changes) ? ProfileResult::done() : ProfileResult::writeFailed(m_file);
}

ProfileResult QuillpadProfile::setSeries(const SeriesEntry &series)
{
    return write({Change::setText(Sections::Settings, Keys::SeriesName, series.name),
                  Change::set(Sections::Settings, Keys::MenuItems, series.masks.text())});
}

ProfileResult QuillpadProfile::setIconStyle(icons::IconStyle style)
{
    return write({Change::setNumber(Sections::Settings, Keys::Icons, int(style))});
}

ProfileResult QuillpadProfile::setDateFormat(int format)
{
    return write({Change::setNumber(Sections::Settings, Keys::DateFormat, format)});
}

ProfileResult QuillpadProfile::setFrameWindow(const WindowPlacement &placement)
{
    return write({Change::set(Sections::Settings, Keys::FrameWnd, placement.text())});
}

ProfileResult QuillpadProfile::setColors(WindowsColor chosen, const CustomColors &custom)
{
    QList<Change> changes;
    for (int i = 0; i < CustomColorCount; ++i)
        changes.append(Change::set(Sections::CustomColors, colorKey(i), custom[i].text()));
    changes.append(Change::set(Sections::CustomColors, Keys::LastColor, chosen.text()));
    return write(changes);
}

ProfileResult QuillpadProfile::rememberVariable(const QString &name)
{
    if (name.isEmpty())
        return ProfileResult::done();
    const bool written = m_file.update([&](const ProfileFile::Snapshot &now) {
        QStringList names = Reading(now).variables();
        if (names.contains(name, Qt::CaseInsensitive))
            return QList<Change>();
        names.prepend(name);
        QList<Change> changes;
        for (int i = 0; i < std::min<qsizetype>(names.size(), MaxVariables); ++i)
            changes.append(Change::setText(Sections::Variables, variableKey(i), names[i]));
        return changes;
    });
    return written ? ProfileResult::done() : ProfileResult::writeFailed(m_file);
}

} // namespace quillpad::settings
