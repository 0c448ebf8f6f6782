#include "diagnostics/link/TextItemReader.h"

#include "platform/RunTimeError.h"

namespace diagnostics {

namespace {

constexpr int InputPastEndOfFile = 62;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

QByteArray TextItemReader::next()
{
    skipBlanks();
    while (m_rules.skipsBlankLines && m_lineStart && atLineEnd()) {
        skipLineEnd();
        skipBlanks();
    }
    if (atEnd() && !m_afterComma)
        throw platform::RunTimeError(InputPastEndOfFile, QStringLiteral("Input past end of file"));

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

void TextItemReader::skipBlanks()
{
    while (!atEnd() && isBlank(m_text[m_at]))
        ++m_at;
}

void TextItemReader::skipLineEnd()
{
    if (!atEnd() && m_text[m_at] == '\r')
        ++m_at;
    if (!atEnd() && m_text[m_at] == '\n')
        ++m_at;
}

QByteArray TextItemReader::quotedItem()
{
    QByteArray item;
    ++m_at;
    while (!atEnd() && !atLineEnd()) {
        const char c = m_text[m_at++];
        if (c != '"') {
            item += c;
        } else if (m_rules.doubledQuoteIsQuote && !atEnd() && m_text[m_at] == '"') {
            item += '"';
            ++m_at;
        } else {
            break;
        }
    }
    while (!atSeparator())
        ++m_at;
    return item;
}

QByteArray TextItemReader::unquotedItem()
{
    const qsizetype start = m_at;
    while (!atSeparator())
        ++m_at;
    qsizetype end = m_at;
    while (end > start && isBlank(m_text[end - 1]))
        --end;
    return m_text.sliced(start, end - start).toByteArray();
}

} // namespace diagnostics
