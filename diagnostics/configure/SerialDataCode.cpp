#include "diagnostics/configure/SerialDataCode.h"

#include "diagnostics/link/FunctionsText.h"

#include <QRegularExpression>

namespace diagnostics {

QByteArray SerialDataCode(int entry, qint16 index)
{
    const int code = index == 0 ? entry : entry + 1;
    return HexPad(qint16(code), 2, '0');
}

std::optional<SerialLineSettings> SerialLineSettingsOf(const QString &entry)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]+) \\(([78])([NE])([12])\\)$"));
    const QRegularExpressionMatch match = form.match(entry);
    if (!match.hasMatch())
        return std::nullopt;
    return SerialLineSettings{match.captured(1),
                              match.captured(3) + u',' + match.captured(2) + u',' + match.captured(4)};
}

} // namespace diagnostics
