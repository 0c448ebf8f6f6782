#include "diagnostics/link/DiagnosticsSettings.h"

#include "platform/RunTime.h"
#include "platform/SettingsStore.h"

#include <QRegularExpression>

#include <algorithm>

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

bool FlagOf(const QString &stored)
{
    const QString text = stored.trimmed();
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    // Decimal digits with an optional sign, point and exponent; the number is not 0 when a
    // digit before the exponent is not.
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QRegularExpressionMatch number = decimal.match(text);
    const QString digits = number.captured(1);
    return number.hasMatch()
           && std::any_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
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
