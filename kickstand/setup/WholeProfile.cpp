#include "kickstand/setup/WholeProfile.h"

#include "kickstand/setup/FieldCheck.h"

#include "platform/Cp1252.h"
#include "platform/FileLock.h"
#include "platform/WholeFile.h"

namespace kickstand::setup {

std::optional<SetupFailure> replaceWithLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        // A line break inside a value would make lines of its own.
        if (profileValueRefusal(QStringLiteral("A value"), line))
            return SetupFailure::of(platform::RunTimeError::InvalidArgument);
        bytes += platform::Cp1252::fromUnicode(line) + "\r\n";
    }
    const platform::FileLock lock(path);
    if (!lock.isLocked())
        return SetupFailure{lock.error()->number(), lock.error()->description()};
    if (const QString why = platform::WholeFile::write(path, bytes); !why.isEmpty())
        return SetupFailure{platform::RunTimeError::PathFileAccess, why};
    return std::nullopt;
}

} // namespace kickstand::setup
