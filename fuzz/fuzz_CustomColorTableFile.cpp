// CustomColorTable.ini: the nine values read from the bytes of the file, as the boxes show them.
#include "fuzz/FuzzInput.h"

#include "diagnostics/configure/CustomColorTableFile.h"
#include "diagnostics/configure/CustomColorTableWrite.h"

#include "platform/Cp1252.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using diagnostics::CustomColorTable;
    const CustomColorTable read = diagnostics::ReadCustomColorTable(fuzz::bytesOf(data, size));

    // The bytes alone can only run short of items, and only a short reading stops early.
    check(!read.error || read.error->number() == 62);
    check(read.error ? read.values.size() < CustomColorTable::Count : read.values.size() == CustomColorTable::Count);
    // An item ends at its line end at the latest.
    for (const QByteArray &value : read.values)
        check(!value.contains('\r') && !value.contains('\n') && qsizetype(size) >= value.size());

    const QStringList boxes = diagnostics::CustomColorBoxTexts(read);
    check(boxes.size() == read.values.size());
    for (const QString &box : boxes)
        check(box.size() <= CustomColorTable::BoxLength);
    // Values that pass are sent joined by commas: the sign must find nine of nine characters.
    if (!diagnostics::ValidateCustomColorTable(boxes)) {
        QByteArrayList sent;
        for (const QString &box : boxes)
            sent.append(platform::Cp1252::fromUnicode(box));
        const QByteArray joined = sent.join(',');
        check(joined.size() == 89 && joined.split(',').size() == CustomColorTable::Count);
    }
    return 0;
}
