#include "suite/profile/ProfileResult.h"

#include "platform/ProfileFile.h"

#include <QDir>

namespace suite::profile {

ProfileResult ProfileResult::writeFailed(const platform::ProfileFile &file, QStringList notices)
{
    notices.append(QStringLiteral("%1 could not be written: %2")
                       .arg(QDir::toNativeSeparators(file.path()), file.errorString()));
    return failed(std::move(notices));
}

} // namespace suite::profile
