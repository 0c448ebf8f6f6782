// The setup wizard's series table (SignSeries.ini) and the series lines of Edseries.ini, files
// that lie beside the programs and anyone can edit: the bytes read as either, and the first
// line taken as the chosen sign type.
#include "fuzz/FuzzInput.h"

#include "kickstand/setup/SeriesMenuItems.h"
#include "kickstand/setup/SeriesTable.h"

#include "platform/Cp1252.h"

using fuzz::check;
using namespace kickstand::setup;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const auto file = platform::ProfileFile::Snapshot::parse(bytes);
    const SeriesTable table = SeriesTable::parse(file);
    for (const SeriesRow &row : table.rows()) {
        check(!row.fragment.isEmpty() && !row.seriesName.isEmpty());
        check(row.compatibility >= 0 && row.compatibility < SeriesTable::FullColorBit);
    }
    const QString signType = platform::Cp1252::toUnicode(bytes.left(bytes.indexOf('\n')));
    for (const bool multiColor : {false, true}) {
        const SeriesChoice choice = table.choose(signType, multiColor);
        check(choice.compatibility >= 0 && choice.compatibility <= 0xFFFF);
        check(!choice.seriesName.isEmpty() || (choice.compatibility == 0 && choice.display == DisplayKind::None));
        // The menu items go into a profile line as they are.
        const QByteArray items = seriesMenuItems(file, choice.seriesName);
        check(!items.contains('\n') && !items.contains('\r'));
    }
    return 0;
}
