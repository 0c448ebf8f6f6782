#include "kickstand/setup/SignTypes.h"

#include "kickstand/setup/SetupFiles.h"

#include "mimicor/display/MimicorIni.h"

#include "platform/ProfileFile.h"

#include <QFileInfo>

namespace kickstand::setup {

using mimicor::display::MimicorIni;

std::variant<QStringList, SetupFailure> readSignTypes()
{
    const QString path = shippedFilePath(QString::fromLatin1(MimicorIni::FileName));
    if (!QFileInfo(path).isFile())
        return SetupFailure::of(platform::RunTimeError::FileNotFound);
    const platform::ProfileFile::Snapshot file = platform::ProfileFile(path).read();
    if (file.error())
        return SetupFailure{file.error()->number(), file.error()->description()};
    QStringList types;
    for (const auto &display : MimicorIni::Reading(file).displays())
        types.append(display.title);
    return types;
}

} // namespace kickstand::setup
