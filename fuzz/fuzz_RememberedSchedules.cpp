// The remembered schedules, pastschd.ini, which anyone can edit: a message's schedule recalled
// from any file, and the changes that remember one in it. A recalled text is never longer than
// the site manager takes, and remembering changes no more names than the file's list holds.
#include "fuzz/FuzzInput.h"

#include "venuebook/messages/RememberedSchedules.h"

using fuzz::check;
using platform::ProfileFile;
using venuebook::messages::RememberedSchedules;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int limit = input.byte();
    suite::sitestore::MsgListItem item;
    item.fileName = input.take(input.byte() % 32);
    const ProfileFile::Snapshot file = ProfileFile::Snapshot::parse(input.rest());

    suite::sitestore::MsgListItem recalled = item;
    RememberedSchedules::recallFrom(file, recalled);
    for (const QByteArray *text : {&recalled.startTimeText, &recalled.stopTimeText, &recalled.startDayText,
                                   &recalled.stopDayText, &recalled.runDates})
        check(text->size() <= 31);
    check(recalled.fileName == item.fileName);

    const QList<ProfileFile::Change> changes = RememberedSchedules::rememberChanges(file, item, limit);
    if (!RememberedSchedules::canRemember(item.fileName)) {
        check(changes.isEmpty());
        return 0;
    }
    const qsizetype names = file.numberedList(RememberedSchedules::ListSection, QStringLiteral("msw")).size();
    // The count, each name moved or dropped, the new name, and the schedule's nine keys.
    check(changes.size() <= 1 + names + 1 + 9);
    return 0;
}
