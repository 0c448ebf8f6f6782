// Edseries.ini, which anyone can edit: the bytes of a file read as the editor reads its series,
// and the same bytes taken as one value.
#include "fuzz/FuzzInput.h"

#include "quillpad/settings/Edseries.h"

using fuzz::check;
using namespace quillpad::settings;

namespace {

void checkEntry(const SeriesEntry &entry)
{
    check(entry.name.size() <= Edseries::MaxNameLength);
    check(!entry.name.contains(u','));
    // The masks of a series are written to MenuItems as they are and must read back the same.
    check(MenuMasks::parse(entry.masks.text()) == entry.masks);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    for (const SeriesEntry &entry : Edseries::read(platform::ProfileFile::Snapshot::parse(bytes)))
        checkEntry(entry);
    checkEntry(Edseries::parse(bytes));
    return 0;
}
