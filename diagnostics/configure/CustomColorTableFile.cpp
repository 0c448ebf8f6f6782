#include "diagnostics/configure/CustomColorTableFile.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/TextItemReader.h"

#include "platform/Cp1252.h"
#include "platform/Folders.h"
#include "platform/RegularFile.h"

namespace diagnostics {

using platform::RunTimeError;

CustomColorTable ReadCustomColorTable(QByteArrayView contents)
{
    CustomColorTable read;
    TextItemReader items(contents, TextItemReader::Rules{.skipsBlankLines = false, .doubledQuoteIsQuote = false});
    try {
        while (read.values.size() < CustomColorTable::Count)
            read.values.append(items.next());
    } catch (const RunTimeError &error) {
        read.error = error;
    }
    return read;
}

QStringList CustomColorBoxTexts(const CustomColorTable &table)
{
    QStringList texts;
    for (const QByteArray &value : table.values)
        texts.append(platform::Cp1252::toUnicode(value.left(CustomColorTable::BoxLength)));
    return texts;
}

QString CustomColorTableFilePath()
{
    return platform::Folders::installFile(QStringLiteral("CustomColorTable.ini"));
}

CustomColorTable ReadCustomColorTableFile()
{
    try {
        return ReadCustomColorTable(platform::RegularFile::read(CustomColorTableFilePath()));
    } catch (const RunTimeError &error) {
        CustomColorTable none;
        none.error = error;
        return none;
    }
}

QString CustomColorTableErrorText(const RunTimeError &error)
{
    const QString text = error.number() == RunTimeError::FileNotFound
                           ? QStringLiteral("CustomColorTable.ini file not found.")
                           : error.description();
    return QString::number(error.number()) + QStringLiteral("\r\n") + text + QStringLiteral("\r\n\r\n")
         + ErrorSite{QStringLiteral("frmConfigure"), QStringLiteral("ReadInIniFile")}.generatedIn();
}

} // namespace diagnostics
