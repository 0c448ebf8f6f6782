#include "kickstand/setup/UpdateVenuebookINI.h"

#include "kickstand/setup/WholeProfile.h"

#include "suite/profile/ProfileNames.h"

#include "platform/ProfileFile.h"

namespace kickstand::setup {

namespace Keys = suite::profile::Keys;
namespace Sections = suite::profile::Sections;

namespace {

QString line(const QString &key, const QString &value)
{
    return key + u'=' + value;
}

QString section(const QString &name)
{
    return u'[' + name + u']';
}

} // namespace

QStringList venuebookLines(const WizardChoices &choices, const QString &deviceName)
{
    QStringList lines{section(deviceName)};
    switch (choices.method) {
    case Method::Serial:
        lines << line(Keys::Port, choices.comPort) << line(Keys::BaudRate, choices.baudRate)
              << line(Keys::DataFormat, choices.dataFormat) << line(Keys::Modem, QStringLiteral("0"))
              << line(Keys::Wireless, QStringLiteral("0"));
        break;
    case Method::Modem:
        lines << line(Keys::Port, choices.comPort) << line(Keys::BaudRate, choices.baudRate)
              << line(Keys::DataFormat, choices.dataFormat) << line(Keys::Modem, QStringLiteral("1"))
              << line(Keys::DialPrefix, choices.dialingPrefix) << line(Keys::ModemInitString, choices.initString)
              << line(Keys::Wireless, QStringLiteral("0"));
        break;
    case Method::Tcpip:
        lines << line(Keys::Port, QStringLiteral("Com1")) << line(Keys::BaudRate, QStringLiteral("9600"))
              << line(Keys::DataFormat, QStringLiteral("7E2")) << line(Keys::Modem, QStringLiteral("0"))
              << line(Keys::Wireless, QStringLiteral("0")) << line(Keys::Tcpip, QStringLiteral("1"))
              << line(Keys::IpPort, choices.port);
        break;
    }
    lines << section(Sections::Devices) << line(suite::profile::Stems::Device + u'1', deviceName)
          << section(Sections::DefaultDevice) << line(Keys::Default, deviceName);
    return lines;
}

void UpdateVenuebookINI(KickstandContext &context, const WizardChoices &choices, const QString &deviceName)
{
    const QString path = platform::ProfileFile::inWindowsFolder(QStringLiteral("Venuebook.ini")).path();
    if (const auto failure = replaceWithLines(path, venuebookLines(choices, deviceName)))
        reportFailure(context.prompter, QString::fromLatin1(UpdateVenuebookStep), *failure);
}

} // namespace kickstand::setup
