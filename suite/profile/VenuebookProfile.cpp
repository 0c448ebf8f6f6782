#include "suite/profile/VenuebookProfile.h"

#include "suite/profile/DeviceName.h"
#include "suite/profile/DeviceSetupCheck.h"
#include "suite/profile/ProfileNames.h"

namespace suite::profile {

using platform::ProfileFile;
using Change = ProfileFile::Change;

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QList<Change> deviceListChanges(const QStringList &devices)
{
    return ProfileFile::numberedListChanges(Sections::Devices, Stems::Device, DeviceName::sorted(devices));
}

Change appendedDevice(const QStringList &listed, const QString &name)
{
    return Change::setText(Sections::Devices, Stems::Device + QString::number(listed.size() + 1), name);
}

QString siteDatabaseFailure(const platform::RunTimeError &error)
{
    return QStringLiteral("The site database could not be changed: %1 %2").arg(error.number()).arg(error.description());
}

// Gives the sites their device back after the profile could not follow them; says so when
// even that fails.
void giveBack(DeviceUsers &users, const QStringList &sites, const QString &device, QStringList &messages)
{
    if (sites.isEmpty())
        return;
    try {
        users.setDevice(sites, device);
    } catch (const platform::RunTimeError &error) {
        messages.append(siteDatabaseFailure(error));
    }
}

} // namespace

VenuebookProfile VenuebookProfile::inWindowsFolder()
{
    return VenuebookProfile(ProfileFile::inWindowsFolder(QStringLiteral("Venuebook.ini")));
}

ProfileResult VenuebookProfile::write(const QList<Change> &changes)
{
    return m_file.write(changes) ? ProfileResult::done() : ProfileResult::writeFailed(m_file);
}

ProfileResult VenuebookProfile::edit(const Editor &editor)
{
    Edit planned;
    const bool written = m_file.update([&](const ProfileFile::Snapshot &now) {
        planned = editor(VenuebookReading(now));
        return planned.refusal ? QList<Change>() : planned.changes;
    });
    if (!written)
        return ProfileResult::writeFailed(m_file, planned.notices);
    if (planned.refusal)
        return ProfileResult::refused(*planned.refusal);
    return ProfileResult::done(planned.notices);
}

// Settings -------------------------------------------------------------------------------

ProfileResult VenuebookProfile::setSaveSchedule(bool save)
{
    return write({Change::setNumber(Sections::Settings, Keys::SaveSchedule, save)});
}

ProfileResult VenuebookProfile::setCompatibility(int index)
{
    return write({Change::setNumber(Sections::Settings, Keys::Compatibility, index)});
}

ProfileResult VenuebookProfile::setSplits(int xSplit, int ySplit)
{
    return write({Change::setNumber(Sections::Settings, Keys::XSplit, xSplit),
                  Change::setNumber(Sections::Settings, Keys::YSplit, ySplit)});
}

ProfileResult VenuebookProfile::setMessageColumns(const MessageColumns &columns)
{
    return write({Change::setNumber(Sections::Settings, Keys::XName, columns.name),
                  Change::setNumber(Sections::Settings, Keys::XStart, columns.start),
                  Change::setNumber(Sections::Settings, Keys::XStop, columns.stop)});
}

ProfileResult VenuebookProfile::setFrameWindow(const WindowPlacement &placement)
{
    return write({Change::set(Sections::Settings, Keys::FrameWnd, placement.text())});
}

ProfileResult VenuebookProfile::takeJobNumber(int &number)
{
    number = read().jobNumber();
    int taken = number;
    const ProfileResult result = edit([&](const VenuebookReading &now) {
        taken = now.jobNumber();
        return Edit{{Change::setNumber(Sections::JobNumber, Keys::Job, qint64(taken) + 1)}, {}, {}};
    });
    if (result.isDone())
        number = taken;
    return result;
}

ProfileResult VenuebookProfile::declineImmediateWarning(int compatibilityLevel)
{
    return write({Change::setNumber(Sections::Warnings, VenuebookReading::immediateWarningKey(compatibilityLevel), 0)});
}

ProfileResult VenuebookProfile::setGroups(const QStringList &groups)
{
    QStringList written;
    for (const QString &group : groups) {
        if (!group.isEmpty())
            written.append(group);
    }
    return write(ProfileFile::numberedListChanges(Sections::Groups, Stems::Group, written));
}

// Connection devices ---------------------------------------------------------------------

QString VenuebookProfile::noSelection()
{
    return QStringLiteral("You must first select an available connection device.");
}

ProfileResult VenuebookProfile::addPredefined(const QStringList &selected, const DriversFile &drivers)
{
    return edit([&](const VenuebookReading &now) {
        Edit added;
        QStringList listed = now.devices();
        for (const QString &name : selected) {
            if (const auto reason = DeviceName::unusable(name)) {
                added.notices.append(QStringLiteral("The connection device %1 cannot be installed.\n").arg(name)
                                     + *reason);
            } else if (DeviceName::isListed(name, listed)) {
                added.notices.append(QStringLiteral("The connection device %1 is already installed.").arg(name));
            } else {
                added.changes.append(Change::removeSection(name));
                added.changes.append(drivers.copyOf(name));
                added.changes.append(appendedDevice(listed, name));
                listed.append(name);
            }
        }
        return added;
    });
}

ProfileResult VenuebookProfile::rewriteDevice(const QString &name, const ConnectionDevice &values)
{
    if (const auto refusal = DeviceSetupCheck::refusal(values))
        return ProfileResult::refused(*refusal);
    return edit([&](const VenuebookReading &now) {
        if (!DeviceName::isListed(name, now.devices()))
            return Edit{{}, noSelection(), {}};
        Edit rewritten{{Change::removeSection(name)}, {}, {}};
        rewritten.changes.append(values.writes(name));
        return rewritten;
    });
}

ProfileResult VenuebookProfile::removeDevice(const QString &name, DeviceUsers &users)
{
    if (!DeviceName::isListed(name, read().devices()))
        return ProfileResult::refused(noSelection());
    try {
        if (!users.sitesUsing(name).isEmpty())
            return ProfileResult::refused(
                QStringLiteral("You cannot remove a connection device that is being used by a site."));
    } catch (const platform::RunTimeError &error) {
        return ProfileResult::failed({siteDatabaseFailure(error)});
    }
    return edit([&](const VenuebookReading &now) {
        QStringList remaining = now.devices();
        if (!DeviceName::isListed(name, remaining))
            return Edit{{}, noSelection(), {}};
        remaining.removeIf([&](const QString &listed) { return sameName(listed, name); });
        Edit removed{{Change::removeSection(name)}, {}, {}};
        removed.changes.append(deviceListChanges(remaining));
        if (sameName(now.defaultDevice(), name))
            removed.changes.append(Change::removeKey(Sections::DefaultDevice, Keys::Default));
        return removed;
    });
}

ProfileResult VenuebookProfile::renameDevice(const QString &name, const QString &newName, DeviceUsers &users)
{
    const QStringList listed = read().devices();
    if (!DeviceName::isListed(name, listed))
        return ProfileResult::refused(noSelection());
    if (const auto refusal = DeviceName::refusalOfNew(newName, listed))
        return ProfileResult::refused(*refusal);

    QStringList sites;
    try {
        sites = users.sitesUsing(name);
        users.setDevice(sites, newName);
    } catch (const platform::RunTimeError &error) {
        QStringList messages{siteDatabaseFailure(error)};
        giveBack(users, sites, name, messages);
        return ProfileResult::failed(messages);
    }

    const ProfileResult renamed = edit([&](const VenuebookReading &now) {
        QStringList devices = now.devices();
        if (!DeviceName::isListed(name, devices))
            return Edit{{}, noSelection(), {}};
        if (const auto refusal = DeviceName::refusalOfNew(newName, devices))
            return Edit{{}, refusal, {}};
        const ProfileFile::Snapshot &file = now.file();
        const std::optional<QByteArray> ipAddress =
            file.contains(name, Keys::IpAddress) ? std::optional(file.value(name, Keys::IpAddress)) : std::nullopt;
        Edit edit{{Change::removeSection(newName)}, {}, {}};
        edit.changes.append(now.device(name).writes(newName, ipAddress));
        edit.changes.append(Change::removeSection(name));
        for (QString &device : devices) {
            if (sameName(device, name))
                device = newName;
        }
        if (sameName(now.defaultDevice(), name))
            edit.changes.append(Change::setText(Sections::DefaultDevice, Keys::Default, newName));
        edit.changes.append(deviceListChanges(devices));
        return edit;
    });
    if (renamed.isDone())
        return renamed;
    QStringList messages = renamed.messages();
    giveBack(users, sites, name, messages);
    return renamed.outcome() == ProfileResult::Outcome::Refused && messages.size() == 1
               ? ProfileResult::refused(messages.first())
               : ProfileResult::failed(messages);
}

ProfileResult VenuebookProfile::addCustomDevice(const QString &name)
{
    return edit([&](const VenuebookReading &now) {
        const QStringList listed = now.devices();
        if (const auto refusal = DeviceName::refusalOfNew(name, listed))
            return Edit{{}, refusal, {}};
        Edit custom{{appendedDevice(listed, name)}, {}, {}};
        if (listed.isEmpty())
            custom.changes.append(Change::setText(Sections::DefaultDevice, Keys::Default, name));
        custom.changes.append(Change::removeSection(name));
        custom.changes.append({Change::set(name, Keys::Port, "COM1"), Change::set(name, Keys::BaudRate, "9600"),
                               Change::set(name, Keys::DataFormat, "7E2"), Change::setNumber(name, Keys::Modem, 0),
                               Change::setNumber(name, Keys::Wireless, 0),
                               Change::setNumber(name, Keys::PacketSize, 150),
                               Change::setNumber(name, Keys::PacketDelay, 2), Change::setNumber(name, Keys::Tcpip, 0),
                               Change::setNumber(name, Keys::IpPort, 3001)});
        return custom;
    });
}

ProfileResult VenuebookProfile::makeDefault(const QString &name)
{
    return edit([&](const VenuebookReading &now) {
        if (!DeviceName::isListed(name, now.devices()))
            return Edit{{}, noSelection(), {}};
        return Edit{{Change::setText(Sections::DefaultDevice, Keys::Default, name)}, {}, {}};
    });
}

ProfileResult VenuebookProfile::checkDefaultOnClose()
{
    return edit([](const VenuebookReading &now) {
        if (!now.defaultDevice().isEmpty())
            return Edit{};
        const QStringList listed = now.devices();
        if (listed.size() == 1)
            return Edit{{Change::setText(Sections::DefaultDevice, Keys::Default, listed.first())}, {}, {}};
        if (listed.size() > 1)
            return Edit{{}, QStringLiteral("You must assign a default connection device before closing."), {}};
        return Edit{};
    });
}

} // namespace suite::profile
