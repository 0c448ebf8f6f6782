#include "platform/SerialSettings.h"

namespace platform {

namespace {

std::optional<LineSettings> rejected(QString *reason, QString why)
{
    if (reason)
        *reason = std::move(why);
    return std::nullopt;
}

} // namespace

std::optional<LineSettings> parseSettingsText(QStringView text, QString *reason)
{
    const QList<QStringView> fields = text.split(u',');
    if (fields.size() != 4)
        return rejected(reason, QStringLiteral("The settings \"%1\" are not of the form baud rate, parity, "
                                               "data bits, stop bits (for example 9600,N,8,1).")
                                    .arg(text));
    LineSettings settings;

    const QStringView baud = fields[0].trimmed();
    bool digitsOnly = !baud.isEmpty();
    for (QChar c : baud)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    bool ok = false;
    const qint32 baudRate = digitsOnly ? baud.toInt(&ok) : 0;
    if (!ok || baudRate <= 0)
        return rejected(reason, QStringLiteral("The baud rate \"%1\" is not a positive whole number.").arg(baud));
    settings.baudRate = baudRate;

    const QStringView parity = fields[1].trimmed();
    const QChar letter = parity.size() == 1 ? parity[0].toUpper() : QChar();
    if (letter == u'N')
        settings.parity = QSerialPort::NoParity;
    else if (letter == u'E')
        settings.parity = QSerialPort::EvenParity;
    else if (letter == u'O')
        settings.parity = QSerialPort::OddParity;
    else if (letter == u'M')
        settings.parity = QSerialPort::MarkParity;
    else if (letter == u'S')
        settings.parity = QSerialPort::SpaceParity;
    else
        return rejected(reason, QStringLiteral("The parity \"%1\" is none of N, E, O, M and S.").arg(parity));

    const QStringView bits = fields[2].trimmed();
    if (bits == u"5")
        settings.dataBits = QSerialPort::Data5;
    else if (bits == u"6")
        settings.dataBits = QSerialPort::Data6;
    else if (bits == u"7")
        settings.dataBits = QSerialPort::Data7;
    else if (bits == u"8")
        settings.dataBits = QSerialPort::Data8;
    else
        return rejected(reason, QStringLiteral("The data bits \"%1\" are none of 5, 6, 7 and 8.").arg(bits));

    const QStringView stop = fields[3].trimmed();
    if (stop == u"1")
        settings.stopBits = QSerialPort::OneStop;
    else if (stop == u"1.5")
        settings.stopBits = QSerialPort::OneAndHalfStop;
    else if (stop == u"2")
        settings.stopBits = QSerialPort::TwoStop;
    else
        return rejected(reason, QStringLiteral("The stop bits \"%1\" are none of 1, 1.5 and 2.").arg(stop));

    return settings;
}

QString settingsText(const LineSettings &settings)
{
    QChar parity = u'N';
    switch (settings.parity) {
    case QSerialPort::EvenParity: parity = u'E'; break;
    case QSerialPort::OddParity: parity = u'O'; break;
    case QSerialPort::MarkParity: parity = u'M'; break;
    case QSerialPort::SpaceParity: parity = u'S'; break;
    default: break;
    }
    const QString stop = settings.stopBits == QSerialPort::TwoStop         ? QStringLiteral("2")
                         : settings.stopBits == QSerialPort::OneAndHalfStop ? QStringLiteral("1.5")
                                                                            : QStringLiteral("1");
    return QStringLiteral("%1,%2,%3,%4").arg(settings.baudRate).arg(parity).arg(int(settings.dataBits)).arg(stop);
}

} // namespace platform
