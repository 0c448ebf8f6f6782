#pragma once

#include <QString>

// The failures of the site database file. Each raises platform::RunTimeError, 57 with the
// text the programs report unless said otherwise, abandoning the operation.
namespace suite::sitestore::StoreError {

[[noreturn]] void readError();
[[noreturn]] void seekError();
[[noreturn]] void writeError();
// A header whose free-list page size is neither of the two layouts.
[[noreturn]] void freeListSizeError(qint32 got);
// A free-list page without the magic number of its layout.
[[noreturn]] void badMagic(qint32 got, qint32 expected);
// An offset, length or count of the file that cannot be right; `what` says which and where.
[[noreturn]] void damaged(const QString &what);
// The file cannot grow by another block, its offsets being 32-bit: 61.
[[noreturn]] void fileFull();

} // namespace suite::sitestore::StoreError
