#include "corbelon/ExportText.h"

#include <limits>

namespace corbelon::ExportText {

QList<QByteArray> lines(QByteArrayView file)
{
    QList<QByteArray> result;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = file.indexOf('\n', start);
        const qsizetype next = end < 0 ? file.size() : end + 1;
        if (end < 0)
            end = file.size();
        qsizetype textEnd = end;
        if (textEnd > start && file[textEnd - 1] == '\r')
            --textEnd;
        result.append(file.sliced(start, textEnd - start).toByteArray());
        start = next;
    }
    return result;
}

QList<QByteArray> fields(QByteArrayView line, qsizetype count)
{
    QList<QByteArray> result;
    result.reserve(count);
    qsizetype start = 0;
    while (result.size() < count && start <= line.size()) {
        qsizetype end = line.indexOf(';', start);
        if (end < 0)
            end = line.size();
        result.append(line.sliced(start, end - start).toByteArray());
        start = end + 1;
    }
    while (result.size() < count)
        result.append(QByteArray());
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
