#include "tallyhub/transport/PortDevices.h"

#include "platform/ProfileFile.h"

namespace tallyhub::PortDevices {

namespace {

const QString portsSection = QStringLiteral("Ports");

QString usablePath(const QString &path)
{
    const QString trimmed = path.trimmed();
    return trimmed.contains(QChar(u'\0')) ? QString() : trimmed;
}

} // namespace

QString printerPortName(int portCode)
{
    if (portCode < FirstPrinterPortCode || portCode > LastPrinterPortCode)
        return {};
    return QStringLiteral("LPT%1").arg(portCode - FirstPrinterPortCode + 1);
}

QString printerDevicePath(int portCode)
{
    const QString name = printerPortName(portCode);
    if (name.isEmpty())
        return {};
    const QString mapped = platform::ProfileFile::winIni().text(portsSection, name).trimmed();
    return mapped.isEmpty() ? QStringLiteral("/dev/lp%1").arg(portCode - FirstPrinterPortCode) : usablePath(mapped);
}

UsbDevicePaths usbDevicePaths()
{
    const platform::ProfileFile::Snapshot winIni = platform::ProfileFile::winIni().read();
    return {usablePath(winIni.text(portsSection, QStringLiteral("USB"))),
            usablePath(winIni.text(portsSection, QStringLiteral("USBPIPE00"))),
            usablePath(winIni.text(portsSection, QStringLiteral("USBPIPE01")))};
}

} // namespace tallyhub::PortDevices
