#include "suite/profile/DeviceChoices.h"

namespace suite::profile::DeviceChoices {

const QStringList &ports()
{
    static const QStringList entries{QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                                     QStringLiteral("COM4"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                                     QStringLiteral("LPT3")};
    return entries;
}

const QStringList &dataFormats()
{
    static const QStringList entries{QStringLiteral("7E2"), QStringLiteral("8N1")};
    return entries;
}

const QStringList &baudRates()
{
    static const QStringList entries{QStringLiteral("300"),  QStringLiteral("1200"), QStringLiteral("2400"),
                                     QStringLiteral("4800"), QStringLiteral("9600"), QStringLiteral("38400")};
    return entries;
}

QString chosen(const QStringList &entries, const QString &stored)
{
    if (stored.isEmpty())
        return {};
    for (const QString &entry : entries) {
        if (entry.startsWith(stored, Qt::CaseInsensitive))
            return entry;
    }
    return {};
}

ConnectionDevice asSetupShows(ConnectionDevice device)
{
    device.port = chosen(ports(), device.port);
    device.baudRate = chosen(baudRates(), device.baudRate);
    device.dataFormat = chosen(dataFormats(), device.dataFormat);
    return device;
}

} // namespace suite::profile::DeviceChoices
