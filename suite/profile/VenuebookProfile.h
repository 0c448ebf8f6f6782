#pragma once

#include "suite/profile/ConnectionDevice.h"
#include "suite/profile/DeviceUsers.h"
#include "suite/profile/DriversFile.h"
#include "suite/profile/ProfileResult.h"
#include "suite/profile/VenuebookReading.h"
#include "suite/profile/WindowPlacement.h"

#include "platform/ProfileFile.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace suite::profile {

// The site manager's profile, Venuebook.ini: its readings (VenuebookReading), the writes of
// the settings the site manager keeps, and the operations of the Connection Device Editor.
// Every write is one read-modify-write of the whole file under its lock, so an operation lands
// whole or, when it fails, leaves the file as it was and says why.
class VenuebookProfile {
public:
    explicit VenuebookProfile(platform::ProfileFile file) : m_file(std::move(file)) {}
    // "Venuebook.ini" in the Windows folder, where all three programs that use it find it.
    static VenuebookProfile inWindowsFolder();

    const QString &path() const { return m_file.path(); }
    VenuebookReading read() const { return VenuebookReading(m_file.read()); }

    // Settings ---------------------------------------------------------------------------

    ProfileResult setSaveSchedule(bool save);
    // The compatibility index last chosen for a new site.
    ProfileResult setCompatibility(int index);
    ProfileResult setSplits(int xSplit, int ySplit);
    ProfileResult setMessageColumns(const MessageColumns &columns);
    ProfileResult setFrameWindow(const WindowPlacement &placement);
    // Sets `number` to the number of the next job folder and advances [Job Number] "Job" past
    // it in the same write, so that no two jobs get one number. On failure `number` is that
    // of the file as it was.
    ProfileResult takeJobNumber(int &number);
    // The user wants no more Immediate warnings for sites of the compatibility level.
    ProfileResult declineImmediateWarning(int compatibilityLevel);
    // Writes the group list whole, in the order given. Empty names are left out, since an
    // empty value would end the list for every reader.
    ProfileResult setGroups(const QStringList &groups);

    // Connection devices -------------------------------------------------------------------
    // The operations that act on the device selected in the editor take its name; an empty
    // name (nothing selected), or one the list of devices does not hold, is refused with
    // noSelection().

    static QString noSelection();

    // Add: copies the predefined devices `selected`, in that order, from `drivers` into
    // sections of their own and appends them to [Devices]. A device whose name is already
    // listed (without regard to case), or cannot name a device (DeviceName::unusable), is
    // skipped with a notice; the others are added all the same. The default device is not set.
    ProfileResult addPredefined(const QStringList &selected, const DriversFile &drivers);

    // Setup's OK: replaces the device's section by `values` (ConnectionDevice::writes), so that
    // every other key of it is gone. Refused as the Setup dialog refuses (DeviceSetupCheck);
    // its warning is the dialog's to show.
    ProfileResult rewriteDevice(const QString &name, const ConnectionDevice &values);

    // Remove: refused while a site of `users` uses the device; otherwise deletes its section,
    // writes [Devices] again without it in the order of the editor's list (DeviceName::sorted),
    // and deletes [DefaultDevice] "Default" when it named the device.
    ProfileResult removeDevice(const QString &name, DeviceUsers &users);

    // Rename: refused as the name dialog refuses (DeviceName::refusalOfNew). Gives the sites
    // of `users` that use the device the new name first; then copies the device's keys to a
    // fresh section of the new name, deletes the old section, writes [Devices] again with the
    // new name in the editor's order and moves "Default" along. When the profile cannot be
    // written, the sites get the old name back.
    ProfileResult renameDevice(const QString &name, const QString &newName, DeviceUsers &users);

    // Custom: a new device of the name with the custom defaults (COM1, 9600, 7E2, no modem,
    // wireless or TCP/IP, packets of 150 with delay 2, IP port 3001), appended to [Devices];
    // it becomes the default when it is the first device. Refused as Rename is.
    ProfileResult addCustomDevice(const QString &name);

    // Make Default.
    ProfileResult makeDefault(const QString &name);

    // The check when the editor closes: with no default and exactly one device, that device is
    // made the default; with no default and several devices the editor may not close
    // (refused). Done otherwise.
    ProfileResult checkDefaultOnClose();

private:
    // What an operation decided on the file as it is under the lock.
    struct Edit {
        QList<platform::ProfileFile::Change> changes;
        std::optional<QString> refusal; // nothing is written when set
        QStringList notices;
    };
    using Editor = std::function<Edit(const VenuebookReading &now)>;

    ProfileResult edit(const Editor &editor);
    ProfileResult write(const QList<platform::ProfileFile::Change> &changes);

    platform::ProfileFile m_file;
};

} // namespace suite::profile
