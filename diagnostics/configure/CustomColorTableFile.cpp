#include "diagnostics/configure/CustomColorTableFile.h"

#include "diagnostics/link/FunctionsErrors.h"

#include "platform/Cp1252.h"
#include "platform/Folders.h"
#include "platform/RegularFile.h"

namespace diagnostics {

using platform::RunTimeError;

namespace {

constexpr int InputPastEndOfFile = 62;

// Takes the items off the text one after the other.
class ItemReader {
public:
    explicit ItemReader(QByteArrayView text) : m_text(text) {}

    // The next item; raises "Input past end of file" when there is none.
    QByteArray next()
    {
        skipBlanks();
        // A comma just before the end still opens an (empty) item.
        if (atEnd() && !m_afterComma)
            throw RunTimeError(InputPastEndOfFile, QStringLiteral("Input past end of file"));
        QByteArray item = !atEnd() && m_text[m_at] == '"' ? quotedItem() : unquotedItem();
        m_afterComma = false;
        if (!atEnd()) {
            if (m_text[m_at] == ',') {
                ++m_at;
                m_afterComma = true;
            } else {
                skipLineEnd();
            }
        }
        return item;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    bool atSeparator() const
    {
        return atEnd() || m_text[m_at] == ',' || m_text[m_at] == '\r' || m_text[m_at] == '\n';
    }
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }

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
        const qsizetype start = ++m_at;
        // An item ends at its line end at the latest, quoted or not.
        while (!atEnd() && m_text[m_at] != '"' && m_text[m_at] != '\r' && m_text[m_at] != '\n')
            ++m_at;
        QByteArray item = m_text.sliced(start, m_at - start).toByteArray();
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
    bool m_afterComma = false;
};

} // namespace

CustomColorTable ReadCustomColorTable(QByteArrayView contents)
{
    CustomColorTable read;
    ItemReader items(contents);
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
