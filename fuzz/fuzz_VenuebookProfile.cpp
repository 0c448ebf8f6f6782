// The site manager's profile and drivers.ini: the bytes of a file, parsed once, then every key
// the three programs read, for every device the lists name.
#include "fuzz/FuzzInput.h"

#include "suite/profile/DeviceChoices.h"
#include "suite/profile/DeviceName.h"
#include "suite/profile/DriversFile.h"
#include "suite/profile/VenuebookReading.h"

using fuzz::check;
using platform::ProfileFile;
using namespace suite::profile;

namespace {

bool offeredOrEmpty(const QStringList &entries, const QString &value)
{
    return value.isEmpty() || entries.contains(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const ProfileFile::Snapshot file = ProfileFile::Snapshot::parse(bytes);
    const VenuebookReading profile(file);

    profile.saveSchedule();
    profile.saveScheduleCount();
    profile.textLabel();
    profile.lockMessages();
    profile.compatibility();
    profile.xSplit();
    profile.ySplit();
    profile.messageColumns(int(size));
    profile.acknowledgements();
    profile.replyTimeout();
    profile.jobNumber();
    profile.translates();
    profile.translationTable();
    profile.showsImmediateWarning(1);
    profile.showsImmediateWarning(2);
    profile.defaultDevice();
    for (const QString &group : profile.groups())
        check(!group.isEmpty());

    // A placement that is read is written back in a form that reads the same.
    for (const auto &placement : {profile.frameWindow(), WindowPlacement::parse(bytes)}) {
        if (placement)
            check(WindowPlacement::parse(placement->text()) == placement);
    }

    for (const QString &name : profile.devices()) {
        check(!name.isEmpty());
        DeviceName::unusable(name);
        const ConnectionDevice setup = profile.setupValues(name);
        check(offeredOrEmpty(DeviceChoices::ports(), setup.port));
        check(offeredOrEmpty(DeviceChoices::baudRates(), setup.baudRate));
        check(offeredOrEmpty(DeviceChoices::dataFormats(), setup.dataFormat));
        check(setup.writes(name).size() >= 6);
        const SenderDevice sender = profile.senderDevice(name);
        for (const QString *text : {&sender.port, &sender.dataFormat, &sender.dialPrefix, &sender.modemInitString,
                                    &sender.pagerHeader, &sender.pagerTrailer, &sender.carrierPhoneNumber})
            check(text->size() <= SenderDevice::MaxTextLength);
        if (sender.usb != 0)
            check(sender.modem == 0 && sender.wireless == 0 && sender.tcpip == 0 && sender.ipPort == 0);
    }

    // What Add would copy from the same bytes taken as drivers.ini fits on one line each.
    const DriversFile drivers(file);
    for (const QString &name : drivers.devices()) {
        check(!name.isEmpty() && name.size() <= DriversFile::MaxValueLength);
        for (const ProfileFile::Change &change : drivers.copyOf(name)) {
            check(change.key && change.value && change.section == name);
            check(change.value->size() <= DriversFile::MaxValueLength && !change.value->contains('\n'));
        }
    }
    return 0;
}
