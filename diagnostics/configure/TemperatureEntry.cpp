#include "diagnostics/configure/TemperatureEntry.h"

#include <algorithm>

namespace diagnostics {

namespace {

constexpr qsizetype kDigits = 3;

bool isSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// Only 0 to 9: QChar::isDigit would let in the digits of other scripts.
bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

std::optional<QByteArray> NormalizeTemperature(const QString &typed)
{
    const bool signedText = !typed.isEmpty() && isSign(typed.front());
    const QStringView digits = QStringView(typed).mid(signedText ? 1 : 0);
    if (digits.isEmpty() || digits.size() > kDigits || !allDigits(digits))
        return std::nullopt;
    const char sign = signedText ? typed.front().toLatin1() : '+';
    return sign + QByteArray(kDigits - digits.size(), '0') + digits.toLatin1();
}

} // namespace diagnostics
