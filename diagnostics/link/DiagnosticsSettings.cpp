#include "diagnostics/link/DiagnosticsSettings.h"

#include "platform/RunTime.h"
#include "platform/SettingsStore.h"

#include <QStringView>

namespace diagnostics::settings {

QString Read(platform::SettingsStore &store, const QString &section, const QString &key)
{
    return store.value(Application, section, key);
}

QString ReadOr(platform::SettingsStore &store, const QString &section, const QString &key, const QString &fallback)
{
    const QString stored = Read(store, section, key);
    return stored.isEmpty() ? fallback : stored;
}

void Write(platform::SettingsStore &store, const QString &section, const QString &key, const QString &value)
{
    store.setValue(Application, section, key, value);
}

void Write(platform::SettingsStore &store, const QString &section, const platform::SettingsStore::KeyValues &values)
{
    store.setValues(Application, section, values);
}

QString ReadCommunication(platform::SettingsStore &store, const QString &key)
{
    return Read(store, section::Communication, key);
}

void WriteCommunication(platform::SettingsStore &store, const QString &key, const QString &value)
{
    Write(store, section::Communication, key, value);
}

double NumberOf(const QString &stored)
{
    return platform::Val(QStringView(stored));
}

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Decimal digits with an optional sign, point and exponent; the number is not 0 when a digit
// before the exponent is not. Scanned by hand: a regular expression compiles its matcher on
// first use, which the console would pay for as it starts.
bool isNonZeroDecimal(QStringView text)
{
    qsizetype at = 0;
    const auto next = [&](auto test) { return at < text.size() && test(text[at]); };
    const auto isSign = [](QChar c) { return c == u'+' || c == u'-'; };
    if (next(isSign))
        ++at;
    int digits = 0;
    bool nonZero = false;
    const auto takeDigits = [&] {
        for (; next(isDigit); ++at, ++digits)
            nonZero = nonZero || text[at] != u'0';
    };
    takeDigits();
    if (next([](QChar c) { return c == u'.'; })) {
        ++at;
        takeDigits();
    }
    if (digits == 0)
        return false;
    if (next([](QChar c) { return c == u'e' || c == u'E'; })) {
        ++at;
        if (next(isSign))
            ++at;
        if (!next(isDigit))
            return false;
        while (next(isDigit))
            ++at;
    }
    return at == text.size() && nonZero;
}

} // namespace

bool FlagOf(const QString &stored)
{
    const QString text = stored.trimmed();
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    return isNonZeroDecimal(text);
}

QString FlagText(bool flag)
{
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<Transport> TransportOf(const QString &stored)
{
    if (stored == QLatin1String("1"))
        return Transport::Serial;
    if (stored == QLatin1String("2"))
        return Transport::TcpIp;
    if (stored == QLatin1String("3"))
        return Transport::Modem;
    return std::nullopt;
}

QString TransportText(Transport transport)
{
    return QString::number(int(transport));
}

std::optional<QString> DataFormatOf(const QString &stored)
{
    if (stored.isEmpty() || stored == QLatin1String("8,N,1"))
        return QStringLiteral("N,8,1");
    if (stored == QLatin1String("7,E,2"))
        return QStringLiteral("E,7,2");
    if (stored == QLatin1String("N,8,1") || stored == QLatin1String("E,7,2") || stored == QLatin1String("E,7,1"))
        return stored;
    return std::nullopt;
}

std::optional<int> DefaultHandshaking(Transport transport)
{
    switch (transport) {
    case Transport::Serial: return 0;
    case Transport::Modem: return 2;
    case Transport::TcpIp: break;
    }
    return std::nullopt;
}

int HandshakingOf(const QString &stored)
{
    const double number = NumberOf(stored);
    // Written so that no number outside the range, however it came about, reaches the cast.
    if (!(number >= 0.0 && number <= 4.0))
        return 2;
    return int(platform::roundHalfEven(number));
}

bool UseUdpOf(const QString &stored)
{
    return NumberOf(stored) != 0.0;
}

} // namespace diagnostics::settings
