#include "suite/sitestore/StoreError.h"

#include "platform/RunTimeError.h"
#include "suite/sitestore/FreeListPage.h"

namespace suite::sitestore::StoreError {

namespace {

[[noreturn]] void raiseWith(const QString &text)
{
    throw platform::RunTimeError(platform::RunTimeError::DeviceIoError, text);
}

} // namespace

void readError()
{
    raiseWith(QStringLiteral("[READERR] Read error"));
}

void seekError()
{
    raiseWith(QStringLiteral("[SEEKERR] Seek error"));
}

void writeError()
{
    raiseWith(QStringLiteral("[WRITEERR] Write error"));
}

void freeListSizeError(qint32 got)
{
    raiseWith(QStringLiteral("[FLIST] Free list size error: expected %1, got %2").arg(FreeListLayout::Current.pageSize).arg(got));
}

void badMagic(qint32 got, qint32 expected)
{
    raiseWith(QStringLiteral("[MAGIC] Bad magic number: %1 (should be %2)").arg(got).arg(expected));
}

void damaged(const QString &what)
{
    raiseWith(QStringLiteral("[DAMAGED] Damaged site database: %1").arg(what));
}

void fileFull()
{
    throw platform::RunTimeError(platform::RunTimeError::DiskFull,
                                 QStringLiteral("[FULL] The site database cannot grow any further"));
}

} // namespace suite::sitestore::StoreError
