#include "corbelon/Start.h"

#include "corbelon/CommandLine.h"
#include "corbelon/ExportFiles.h"
#include "corbelon/SiteBaseRebuild.h"

#include "platform/RunTimeError.h"

namespace corbelon {

namespace {

constexpr int Succeeded = 0;
constexpr int Failed = 1;

int rebuild(const QString &folder, QTextStream &errors)
{
    try {
        const RebuildReport report = rebuildSiteBase(folder);
        if (!report.rebuilt) {
            errors << "Corbelon: " << ExportFiles::SiteFileName << " not found in " << folder
                   << "; the site database is left as it was.\n";
            return Failed;
        }
        for (const QString &undeleted : report.undeletedExports)
            errors << "Corbelon: " << undeleted << " was imported but cannot be deleted.\n";
        return Succeeded;
    } catch (const platform::RunTimeError &error) {
        const QString description = error.description().isEmpty()
                                        ? platform::RunTimeError::descriptionOf(error.number())
                                        : error.description();
        errors << "Corbelon: the site database was not rebuilt, error " << error.number() << ": " << description
               << "\n";
        return Failed;
    }
}

} // namespace

int start(const QStringList &arguments, const QString &folder, QTextStream &errors)
{
    if (hasRebuildSwitch(arguments))
        return rebuild(folder, errors);
    if (ExportFiles::find(folder, ExportFiles::OldSiteBaseFileName).isEmpty())
        return Succeeded;
    errors << "CreateProcess failed.\n";
    return Failed;
}

} // namespace corbelon
