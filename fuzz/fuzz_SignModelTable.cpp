// The sign model table read from a table text, and a part number looked up in it.
#include "fuzz/FuzzInput.h"

#include "diagnostics/link/SignModelTable.h"

using fuzz::check;
using diagnostics::SignModel;
using diagnostics::SignModelTable;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fuzz::bytesOf(data, size);
    const SignModelTable table = SignModelTable::parse(text);

    check(table.rows().size() + table.errors().size() <= text.count('\n') + 1);
    for (const SignModel &row : table.rows()) {
        check(row.fragment.size() >= 4 && row.fragment.size() <= 8 && row.typeLetter.size() == 1);
        check(!row.modelText.isEmpty() && row.columns >= 0 && row.rows >= 0);
        // No row is shadowed by an earlier one: its own fragment finds it.
        check(table.match(row.fragment) == &row);
    }
    if (const SignModel *row = table.match(text))
        check(text.contains(row->fragment));
    return 0;
}
