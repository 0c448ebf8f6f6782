#include "kickstand/setup/UpdateINIs.h"

#include "kickstand/setup/DisplayEntry.h"
#include "kickstand/setup/SeriesMenuItems.h"
#include "kickstand/setup/SetupFiles.h"
#include "kickstand/setup/WholeProfile.h"

#include "suite/profile/SeriesList.h"
#include "suite/profile/SimulatorDisplayList.h"

#include "platform/Cp1252.h"
#include "platform/ProfileFile.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace kickstand::setup {

using suite::profile::SeriesList;
using suite::profile::SimulatorDisplayList;
using platform::ProfileFile;
using platform::RunTimeError;

namespace {

std::optional<SetupFailure> readFailure(const ProfileFile::Snapshot &file)
{
    if (file.error())
        return SetupFailure{file.error()->number(), file.error()->description()};
    return std::nullopt;
}

// The simulator's file of the install folder; a copy of the shipped one when it has none.
std::optional<SetupFailure> installedMimicorIni(QString &path)
{
    const QString name = QString::fromLatin1(SimulatorDisplayList::FileName);
    path = installFilePath(name);
    if (QFileInfo(path).isFile())
        return std::nullopt;
    const QString shipped = shippedFilePath(name);
    if (!QFileInfo(shipped).isFile())
        return SetupFailure::of(RunTimeError::FileNotFound);
    QByteArray bytes;
    try {
        bytes = platform::RegularFile::read(shipped, platform::RegularFile::SizeLimit,
                                            platform::RegularFile::Links::FollowOwn);
    } catch (const RunTimeError &error) {
        return SetupFailure{error.number(), error.detail()};
    }
    if (const QString why = platform::WholeFile::write(path, bytes); !why.isEmpty())
        return SetupFailure{RunTimeError::PathFileAccess, why};
    return std::nullopt;
}

QList<ProfileFile::Change> displayChanges(const ProfileFile::Snapshot &current, const WizardChoices &choices,
                                          const SeriesChoice &series)
{
    const QString settings = QString::fromLatin1(SimulatorDisplayList::Settings);
    const QString cmdInfo = QStringLiteral("cmdInfo");
    QList<ProfileFile::Change> changes;
    const QByteArrayList listed = SimulatorDisplayList::lines(current);
    if (series.display != DisplayKind::None) {
        const QByteArray entry = displayEntryOf(series.display, choices.colsChars, choices.rows, choices.multiColor);
        changes << ProfileFile::Change::set(QString::fromLatin1(SimulatorDisplayList::Displays),
                                            SimulatorDisplayList::key(int(listed.size()) + 1), entry)
                << ProfileFile::Change::set(settings, cmdInfo, entry);
    } else {
        const QByteArray type = platform::Cp1252::fromUnicode(choices.signType);
        for (const QByteArray &line : listed) {
            const qsizetype comma = line.indexOf(',');
            const QByteArray name = comma < 0 ? line : line.first(comma);
            if (!name.contains(type))
                continue;
            const QByteArray values = comma < 0 ? QByteArray() : line.mid(comma + 1);
            changes << ProfileFile::Change::set(settings, cmdInfo, type + ',' + values);
            break;
        }
    }
    changes << ProfileFile::Change::setNumber(settings, QStringLiteral("ExtendedMem"), series.extendedMemory ? 1 : 0);
    if (series.display == DisplayKind::Outdoor && choices.multiColor)
        changes << ProfileFile::Change::setNumber(settings, QStringLiteral("RgbDotPics"), 1);
    return changes;
}

std::optional<SetupFailure> recordDisplay(const WizardChoices &choices, const SeriesChoice &series)
{
    QString path;
    if (auto failure = installedMimicorIni(path))
        return failure;
    ProfileFile file(path);
    std::optional<SetupFailure> unreadable;
    const bool written = file.update([&](const ProfileFile::Snapshot &current) {
        unreadable = readFailure(current);
        return unreadable ? QList<ProfileFile::Change>{} : displayChanges(current, choices, series);
    });
    if (unreadable)
        return unreadable;
    if (!written)
        return SetupFailure{file.errorNumber(), file.errorString()};
    return std::nullopt;
}

std::optional<SetupFailure> writeSeries(const SeriesChoice &series)
{
    const QString edseriesPath = shippedFilePath(QString::fromLatin1(SeriesList::FileName));
    if (!QFileInfo(edseriesPath).isFile())
        return SetupFailure::of(RunTimeError::FileNotFound);
    const ProfileFile::Snapshot edseries = ProfileFile(edseriesPath).read();
    if (auto failure = readFailure(edseries))
        return failure;
    const QByteArray menuItems = seriesMenuItems(edseries, series.seriesName);
    if (menuItems.isEmpty())
        return SetupFailure::of(RunTimeError::InvalidArgument);
    const QString path =
        ProfileFile::inWindowsFolder(QString::fromLatin1(suite::profile::EditorProfileFileName)).path();
    return replaceWithLines(path, {QStringLiteral("[Settings]"), QStringLiteral("SeriesName=") + series.seriesName,
                                   QStringLiteral("MenuItems=") + platform::Cp1252::toUnicode(menuItems)});
}

} // namespace

int UpdateINIs(KickstandContext &context, const WizardChoices &choices, const SeriesTable &table)
{
    const SeriesChoice series = table.choose(choices.signType, choices.multiColor);
    auto failure = writeSeries(series);
    if (!failure)
        failure = recordDisplay(choices, series);
    if (failure) {
        reportFailure(context.prompter, QString::fromLatin1(UpdateInisStep), *failure);
        return -1;
    }
    return series.compatibility;
}

} // namespace kickstand::setup
