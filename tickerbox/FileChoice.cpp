#include "tickerbox/FileChoice.h"

#include "platform/Prompter.h"

#include <QFileInfo>

namespace tickerbox::FileChoice {

QString choose(platform::Prompter &prompter, const QString &title, const QString &initialName,
               const QString &filter, const QString &defaultSuffix)
{
    QString chosen = prompter.openFileName(title, initialName, filter, platform::Prompter::MissingFile::Accepted);
    if (chosen.isEmpty())
        return {};
    if (QFileInfo(chosen).suffix().isEmpty() && !QFileInfo(chosen).isFile())
        chosen += QLatin1Char('.') + defaultSuffix;
    return QFileInfo(chosen).absoluteFilePath();
}

} // namespace tickerbox::FileChoice
