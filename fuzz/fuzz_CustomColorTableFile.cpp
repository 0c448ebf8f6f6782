// CustomColorTable.ini: the nine values read from the bytes of the file.
#include "fuzz/FuzzInput.h"

#include "diagnostics/configure/CustomColorTableFile.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const diagnostics::CustomColorTable read = diagnostics::ReadCustomColorTable(fuzz::bytesOf(data, size));

    // The bytes alone can only run short of items, and only a short reading stops early.
    check(!read.error || read.error->number() == 62);
    check(read.error ? read.values.size() < diagnostics::CustomColorTable::Count
                     : read.values.size() == diagnostics::CustomColorTable::Count);
    // An item ends at its line end at the latest.
    for (const QByteArray &value : read.values)
        check(!value.contains('\r') && !value.contains('\n') && qsizetype(size) >= value.size());
    return 0;
}
