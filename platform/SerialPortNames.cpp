#include "platform/SerialPortNames.h"

#include "platform/ProfileFile.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace platform::SerialPortNames {

namespace {

const QString portsSection = QStringLiteral("Ports");
const QString modemsSection = QStringLiteral("Modems");

QString comName(int number)
{
    return QStringLiteral("COM%1").arg(number);
}

bool looksLikeModem(const QSerialPortInfo &info)
{
    return info.portName().startsWith(QStringLiteral("ttyACM"))
           || info.description().contains(QStringLiteral("modem"), Qt::CaseInsensitive);
}

} // namespace

int comNumber(const QString &name)
{
    if (name.size() != 4 || !name.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive))
        return 0;
    const QChar digit = name[3];
    return digit >= u'1' && digit <= u'9' ? digit.unicode() - u'0' : 0;
}

QString mappedDevicePath(const QString &name)
{
    const ProfileFile winIni = ProfileFile::winIni();
    if (const int number = comNumber(name)) {
        const QString mapped = winIni.text(portsSection, comName(number)).trimmed();
        return mapped.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(number - 1) : mapped;
    }
    if (name.trimmed().isEmpty())
        return {};
    return winIni.text(modemsSection, name).trimmed();
}

QString existingDevicePath(const QString &name)
{
    return QFileInfo(name).isAbsolute() && QFileInfo::exists(name) ? name : QString();
}

QString devicePath(const QString &name)
{
    const QString mapped = mappedDevicePath(name);
    return mapped.isEmpty() ? existingDevicePath(name) : mapped;
}

QList<Port> available()
{
    const ProfileFile winIni = ProfileFile::winIni();
    const QList<QSerialPortInfo> system = QSerialPortInfo::availablePorts();
    auto systemHas = [&](const QString &path) {
        return std::any_of(system.begin(), system.end(),
                           [&](const QSerialPortInfo &info) { return info.systemLocation() == path; });
    };

    QList<Port> ports;
    QStringList listedPaths;
    for (int number = 1; number <= 9; ++number) {
        const QString mapped = winIni.text(portsSection, comName(number)).trimmed();
        const QString path = mapped.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(number - 1) : mapped;
        if (mapped.isEmpty() ? systemHas(path) : QFileInfo::exists(path)) {
            ports.append({comName(number), path, SerialPortKind});
            listedPaths.append(path);
        }
    }
    for (const QSerialPortInfo &info : system) {
        if (!listedPaths.contains(info.systemLocation()) && !looksLikeModem(info))
            ports.append({info.systemLocation(), info.systemLocation(), SerialPortKind});
    }
    for (const QString &name : winIni.keys(modemsSection)) {
        const QString path = winIni.text(modemsSection, name).trimmed();
        if (!path.isEmpty() && QFileInfo::exists(path))
            ports.append({name, path, ModemKind});
    }
    for (const QSerialPortInfo &info : system) {
        if (looksLikeModem(info))
            ports.append({info.systemLocation(), info.systemLocation(), ModemKind});
    }
    return ports;
}

int kindOf(const QString &name)
{
    const QList<Port> ports = available();
    for (const Port &port : ports) {
        if (port.name.compare(name, Qt::CaseInsensitive) == 0)
            return port.kind;
    }
    return 0;
}

} // namespace platform::SerialPortNames
