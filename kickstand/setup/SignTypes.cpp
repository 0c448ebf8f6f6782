#include "kickstand/setup/SignTypes.h"

#include "kickstand/setup/SeriesMenuItems.h"
#include "kickstand/setup/SetupFiles.h"

#include "suite/profile/SeriesList.h"

#include "suite/profile/SimulatorDisplayList.h"

#include "platform/ProfileFile.h"

#include <QFileInfo>

namespace kickstand::setup {

using suite::profile::SimulatorDisplayList;

std::variant<QStringList, SetupFailure> readSignTypes()
{
    const QString path = shippedFilePath(QString::fromLatin1(SimulatorDisplayList::FileName));
    if (!QFileInfo(path).isFile())
        return SetupFailure::of(platform::RunTimeError::FileNotFound);
    const platform::ProfileFile::Snapshot file = platform::ProfileFile(path).read();
    if (file.error())
        return SetupFailure{file.error()->number(), file.error()->description()};
    QStringList types;
    for (const QByteArray &line : SimulatorDisplayList::lines(file))
        types.append(SimulatorDisplayList::title(line));
    return types;
}

QStringList typesThatFinish(const QStringList &types, const SeriesTable &table)
{
    const QString edseriesPath = shippedFilePath(QString::fromLatin1(suite::profile::SeriesList::FileName));
    const platform::ProfileFile::Snapshot edseries =
        QFileInfo(edseriesPath).isFile() ? platform::ProfileFile(edseriesPath).read() : platform::ProfileFile::Snapshot();
    QStringList finishing;
    for (const QString &type : types) {
        if (!seriesMenuItems(edseries, table.choose(type, false).seriesName).isEmpty())
            finishing.append(type);
    }
    return finishing;
}

} // namespace kickstand::setup
