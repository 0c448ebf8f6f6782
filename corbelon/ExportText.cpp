#include "corbelon/ExportText.h"

#include <algorithm>
#include <limits>

namespace corbelon::ExportText {

void LineCutter::feed(QByteArrayView piece)
{
    if (m_at > 0) {
        m_buffer.remove(0, m_at);
        m_bufferStart += m_at;
        m_searched -= m_at;
        m_at = 0;
    }
    m_buffer.append(piece);
}

bool LineCutter::next(Line &line)
{
    if (m_at >= m_buffer.size())
        return false;
    const qsizetype lineEnd = m_buffer.indexOf('\n', std::max(m_at, m_searched));
    if (lineEnd < 0 && !m_finished) {
        m_searched = m_buffer.size();
        return false;
    }
    const qsizetype next = lineEnd < 0 ? m_buffer.size() : lineEnd + 1;
    qsizetype textEnd = lineEnd < 0 ? m_buffer.size() : lineEnd;
    if (textEnd > m_at && m_buffer[textEnd - 1] == '\r')
        --textEnd;
    line.text = m_buffer.sliced(m_at, textEnd - m_at);
    line.start = m_bufferStart + m_at;
    line.end = m_bufferStart + next;
    m_at = next;
    m_searched = next;
    return true;
}

QList<QByteArray> lines(QByteArrayView file)
{
    LineCutter cutter;
    cutter.feed(file);
    cutter.finish();
    QList<QByteArray> result;
    LineCutter::Line line;
    while (cutter.next(line))
        result.append(line.text);
    return result;
}

QByteArrayView FieldReader::next()
{
    if (m_at > m_line.size())
        return {};
    qsizetype end = m_line.indexOf(';', m_at);
    if (end < 0)
        end = m_line.size();
    const QByteArrayView field = m_line.sliced(m_at, end - m_at);
    m_at = end + 1;
    return field;
}

QList<QByteArray> fields(QByteArrayView line, qsizetype count)
{
    FieldReader reader(line);
    QList<QByteArray> result;
    result.reserve(count);
    while (result.size() < count)
        result.append(reader.next().toByteArray());
    return result;
}

qint32 leadingNumber(QByteArrayView field)
{
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    qsizetype at = 0;
    while (at < field.size() && isSpace(field[at]))
        ++at;
    bool negative = false;
    if (at < field.size() && (field[at] == '+' || field[at] == '-'))
        negative = field[at++] == '-';
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 value = 0;
    for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at)
        value = std::min(limit, value * 10 + (field[at] - '0'));
    if (negative)
        return qint32(-value);
    return qint32(std::min<qint64>(value, std::numeric_limits<qint32>::max()));
}

} // namespace corbelon::ExportText
