#include "mimicor/display/SimulatorCommandLine.h"

#include "platform/ScanfNumber.h"

#include "platform/Cp1252.h"

#include <QRegularExpression>

namespace mimicor::display {

namespace {

bool isKey(const QString &parameter)
{
    return parameter.startsWith(u'-') || parameter.startsWith(u'/');
}

QByteArray numberText(const QString &value)
{
    return platform::Cp1252::fromUnicode(value);
}

} // namespace

SimulatorCommandLine SimulatorCommandLine::parse(const QStringList &parameters)
{
    SimulatorCommandLine line;
    std::optional<QString> key;
    for (const QString &parameter : parameters) {
        if (isKey(parameter)) {
            key = parameter.mid(1);
            line.m_values.insert(*key, QString::fromLatin1(Flag));
        } else if (key) {
            line.m_values.insert(*key, parameter);
            key.reset();
        }
    }
    return line;
}

SimulatorCommandLine SimulatorCommandLine::parseLine(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    return parse(text.split(blanks, Qt::SkipEmptyParts));
}

std::optional<QString> SimulatorCommandLine::value(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<int> SimulatorCommandLine::decimal(const QString &key) const
{
    const auto text = value(key);
    if (!text)
        return std::nullopt;
    return platform::ScanfNumber::leadingDecimal(numberText(*text));
}

std::optional<quint32> SimulatorCommandLine::hex(const QString &key) const
{
    const auto text = value(key);
    if (!text)
        return std::nullopt;
    return platform::ScanfNumber::leadingHex(numberText(*text));
}

} // namespace mimicor::display
