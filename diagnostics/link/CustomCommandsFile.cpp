#include "diagnostics/link/CustomCommandsFile.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/TextItemReader.h"

#include "platform/Folders.h"
#include "platform/RegularFile.h"

namespace diagnostics {

using platform::RunTimeError;

CustomCommands ReadCustomCommands(QByteArrayView contents)
{
    CustomCommands read;
    TextItemReader items(contents, TextItemReader::Rules{.skipsBlankLines = true, .doubledQuoteIsQuote = true});
    try {
        for (QByteArray &command : read.commands) {
            items.next(); // the pair's name
            command = items.next();
        }
    } catch (const RunTimeError &error) {
        read.error = error;
    }
    return read;
}

QString CustomCommandsFilePath()
{
    return platform::Folders::installFile(QStringLiteral("CustomCommands.ini"));
}

CustomCommands ReadCustomCommandsFile()
{
    try {
        return ReadCustomCommands(platform::RegularFile::read(CustomCommandsFilePath()));
    } catch (const RunTimeError &error) {
        CustomCommands none;
        none.error = error;
        return none;
    }
}

QString CustomCommandsErrorText(const RunTimeError &error)
{
    const QString text = error.number() == RunTimeError::FileNotFound ? QStringLiteral("CustomCommands.ini file not found.")
                                                                       : error.description();
    return QString::number(error.number()) + QStringLiteral("\r\n") + text + QStringLiteral("\r\n\r\n")
        + ErrorSite{QStringLiteral("frmCustomCommands"), QStringLiteral("ReadInIniFile")}.generatedIn();
}

} // namespace diagnostics
