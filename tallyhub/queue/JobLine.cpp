#include "tallyhub/queue/JobLine.h"

#include "platform/ProfileFile.h"

#include <limits>

namespace tallyhub {

namespace {

// Walks the line with one index. Every skip moves the index by position only; once it is past
// the end every further item is empty.
class LineReader {
public:
    explicit LineReader(QByteArrayView line) : m_line(line) {}

    void skip(qsizetype count) { m_index += count; }

    // The bytes up to the next `end` (or the end of the line); the index stops on `end`.
    QByteArray upTo(char end)
    {
        if (m_index >= m_line.size())
            return {};
        qsizetype stop = m_line.indexOf(end, m_index);
        if (stop < 0)
            stop = m_line.size();
        const QByteArray item = m_line.sliced(m_index, stop - m_index).toByteArray();
        m_index = stop;
        return item;
    }

    QByteArray rest()
    {
        if (m_index >= m_line.size())
            return {};
        const QByteArray item = m_line.sliced(m_index).toByteArray();
        m_index = m_line.size();
        return item;
    }

private:
    QByteArrayView m_line;
    qsizetype m_index = 0;
};

} // namespace

int leadingNumber(QByteArrayView text)
{
    return platform::ProfileFile::leadingInteger(text);
}

std::optional<int> parseJobNumber(QByteArrayView text)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return int(value);
}

JobLine parseJobLine(QByteArrayView line)
{
    JobLine job;
    LineReader reader(line);
    job.jobNumber = parseJobNumber(reader.upTo(' '));
    reader.skip(2); // blank, opening quote
    job.siteName = reader.upTo('"');
    reader.skip(3); // closing quote, blank, opening quote
    job.deviceName = reader.upTo('"');
    reader.skip(3);
    job.address = reader.upTo('"');
    reader.skip(2); // closing quote, blank
    job.errorCheck = leadingNumber(reader.upTo(' '));
    reader.skip(1);
    job.dataCompress = leadingNumber(reader.upTo(' '));
    reader.skip(1);
    job.startHour = reader.upTo(' ');
    reader.skip(1);
    job.stopHour = reader.upTo(' ');
    reader.skip(1);
    job.hourOffset = reader.rest();
    return job;
}

} // namespace tallyhub
