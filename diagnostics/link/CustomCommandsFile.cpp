#include "diagnostics/link/CustomCommandsFile.h"
#include "diagnostics/link/FunctionsErrors.h"

#include "platform/Folders.h"
#include "platform/RegularFile.h"

namespace diagnostics {

using platform::RunTimeError;

namespace {

constexpr int InputPastEndOfFile = 62;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Reads the items of the file one after the other.
class ItemReader {
public:
    explicit ItemReader(QByteArrayView text) : m_text(text) {}

    // The next item; raises "Input past end of file" when there is none.
    QByteArray next()
    {
        skipBlanks();
        while (m_lineStart && atLineEnd()) {
            skipLineEnd();
            skipBlanks();
        }
        // A comma just before the end still opens an (empty) item.
        if (atEnd() && !m_afterComma)
            throw RunTimeError(InputPastEndOfFile, QStringLiteral("Input past end of file"));

        QByteArray item = !atEnd() && m_text[m_at] == '"' ? quotedItem() : unquotedItem();

        m_afterComma = false;
        m_lineStart = false;
        if (!atEnd()) {
            if (m_text[m_at] == ',') {
                ++m_at;
                m_afterComma = true;
            } else {
                skipLineEnd();
                m_lineStart = true;
            }
        }
        return item;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    bool atLineEnd() const { return !atEnd() && (m_text[m_at] == '\r' || m_text[m_at] == '\n'); }
    bool atSeparator() const { return atEnd() || atLineEnd() || m_text[m_at] == ','; }

    void skipBlanks()
    {
        while (!atEnd() && isBlank(m_text[m_at]))
            ++m_at;
    }

    // CR LF, CR or LF.
    void skipLineEnd()
    {
        if (!atEnd() && m_text[m_at] == '\r')
            ++m_at;
        if (!atEnd() && m_text[m_at] == '\n')
            ++m_at;
    }

    QByteArray quotedItem()
    {
        QByteArray item;
        ++m_at;
        while (!atEnd() && !atLineEnd()) {
            const char c = m_text[m_at++];
            if (c != '"') {
                item += c;
            } else if (!atEnd() && m_text[m_at] == '"') {
                item += '"';
                ++m_at;
            } else {
                break;
            }
        }
        // Whatever stands between the closing quote and the separator is no part of the item.
        while (!atSeparator())
            ++m_at;
        return item;
    }

    QByteArray unquotedItem()
    {
        const qsizetype start = m_at;
        while (!atSeparator())
            ++m_at;
        qsizetype end = m_at;
        while (end > start && isBlank(m_text[end - 1]))
            --end;
        return m_text.sliced(start, end - start).toByteArray();
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
    bool m_lineStart = true;
    bool m_afterComma = false;
};

} // namespace

CustomCommands ReadCustomCommands(QByteArrayView contents)
{
    CustomCommands read;
    ItemReader items(contents);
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
