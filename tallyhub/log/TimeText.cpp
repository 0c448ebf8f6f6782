#include "tallyhub/log/TimeText.h"

#include <array>
#include <limits>

namespace tallyhub::TimeText {

namespace {

constexpr std::array<const char *, 7> WeekdayNames{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<const char *, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QByteArray twoDigits(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

// Reads the text field by field as a scanf-style format does: blanks before every field are
// skipped, a string field takes up to three characters that are not blanks, a number field
// takes decimal digits.
class StampReader {
public:
    explicit StampReader(QByteArrayView text) : m_text(text) {}

    std::optional<QByteArray> word()
    {
        skipBlanks();
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_at - start < 3 && !isBlank(m_text[m_at]))
            ++m_at;
        if (m_at == start)
            return std::nullopt;
        return m_text.sliced(start, m_at - start).toByteArray();
    }

    std::optional<int> number()
    {
        skipBlanks();
        const qsizetype start = m_at;
        qint64 value = 0;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') {
            value = value * 10 + (m_text[m_at] - '0');
            if (value > std::numeric_limits<quint16>::max())
                return std::nullopt;
            ++m_at;
        }
        if (m_at == start)
            return std::nullopt;
        return int(value);
    }

    bool literal(char c)
    {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
    void skipBlanks()
    {
        while (m_at < m_text.size() && isBlank(m_text[m_at]))
            ++m_at;
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
};

} // namespace

QByteArray stamp(const QDateTime &time)
{
    if (!time.isValid())
        return {};
    const QDate date = time.date();
    const QTime clock = time.time();
    QByteArray text;
    text += WeekdayNames[size_t(date.dayOfWeek() - 1)];
    text += ' ';
    text += MonthNames[size_t(date.month() - 1)];
    text += ' ';
    text += QByteArray::number(date.day()).rightJustified(2, ' ');
    text += ' ' + twoDigits(clock.hour()) + ':' + twoDigits(clock.minute()) + ':' + twoDigits(clock.second());
    text += ' ' + QByteArray::number(date.year());
    return text;
}

QByteArray withLineFeed(const QDateTime &time)
{
    return stamp(time) + '\n';
}

std::optional<QDateTime> parseStamp(QByteArrayView text)
{
    StampReader reader(text);
    const auto weekday = reader.word();
    const auto monthName = reader.word();
    const auto day = reader.number();
    const auto hour = reader.number();
    if (!weekday || !monthName || !day || !hour || !reader.literal(':'))
        return std::nullopt;
    const auto minute = reader.number();
    if (!minute || !reader.literal(':'))
        return std::nullopt;
    const auto second = reader.number();
    const auto year = reader.number();
    if (!second || !year)
        return std::nullopt;

    int month = 0;
    for (size_t i = 0; i < MonthNames.size() && month == 0; ++i) {
        if (monthName->size() == 3 && *monthName == MonthNames[i])
            month = int(i) + 1;
    }
    const QDate date(*year, month, *day);
    const QTime clock(*hour, *minute, *second);
    if (month == 0 || !date.isValid() || !clock.isValid())
        return std::nullopt;
    const QDateTime time(date, clock);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace tallyhub::TimeText
