// The address groups of a job's packet header, read from any job file: groups of three bytes,
// a header written back that reads as the same groups, and removals that leave the others.
#include "fuzz/FuzzInput.h"

#include "tallyhub/engine/HeaderGroups.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file = fuzz::bytesOf(data, size);
    tallyhub::HeaderGroups groups = tallyhub::HeaderGroups::of(file);
    for (const QByteArray &group : groups.groups)
        check(group.size() == 3);
    const tallyhub::HeaderGroups again = tallyhub::HeaderGroups::of(groups.header());
    check(again.form == groups.form && again.groups == groups.groups);
    while (!groups.groups.isEmpty()) {
        const QByteArray address = groups.groups.first().sliced(1);
        const qsizetype before = groups.groups.size();
        check(groups.remove(address));
        check(groups.groups.size() == before - 1);
        check(tallyhub::HeaderGroups::of(groups.header()).groups == groups.groups);
    }
    return 0;
}
