#include "platform/SerialPortNames.h"

#include "platform/Cp1252.h"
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

// A path holding a NUL would open only the part before it: no device.
bool isUsablePath(const QString &path)
{
    return !path.contains(QChar(u'\0'));
}

} // namespace

int comNumber(const QString &name)
{
    if (name.size() != 4 || !name.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive))
        return 0;
    const QChar digit = name[3];
    return digit >= u'1' && digit <= u'9' ? digit.unicode() - u'0' : 0;
}

QString mappedDevicePath(const ProfileFile::Snapshot &winIni, const QString &name)
{
    QString mapped;
    if (const int number = comNumber(name)) {
        mapped = winIni.text(portsSection, comName(number)).trimmed();
        if (mapped.isEmpty())
            return QStringLiteral("/dev/ttyS%1").arg(number - 1);
    } else if (!name.trimmed().isEmpty()) {
        mapped = winIni.text(modemsSection, name).trimmed();
    }
    return isUsablePath(mapped) ? mapped : QString();
}

QString mappedDevicePath(const QString &name)
{
    return mappedDevicePath(ProfileFile::winIni().read(), name);
}

QString existingDevicePath(const QString &name)
{
    return isUsablePath(name) && QFileInfo(name).isAbsolute() && QFileInfo::exists(name) ? name : QString();
}

QString devicePath(const QString &name)
{
    const QString mapped = mappedDevicePath(name);
    return mapped.isEmpty() ? existingDevicePath(name) : mapped;
}

QList<Port> available()
{
    const ProfileFile::Snapshot winIni = ProfileFile::winIni().read();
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
        if (mapped.isEmpty() ? systemHas(path) : isUsablePath(path) && QFileInfo::exists(path)) {
            ports.append({comName(number), path, SerialPortKind});
            listedPaths.append(path);
        }
    }
    for (const QSerialPortInfo &info : system) {
        if (!listedPaths.contains(info.systemLocation()) && !looksLikeModem(info))
            ports.append({info.systemLocation(), info.systemLocation(), SerialPortKind});
    }
    for (const ProfileFile::Snapshot::Entry &modem : winIni.entries(modemsSection)) {
        const QString path = Cp1252::toUnicode(modem.value).trimmed();
        if (!path.isEmpty() && isUsablePath(path) && QFileInfo::exists(path))
            ports.append({modem.key, path, ModemKind});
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
