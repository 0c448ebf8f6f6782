#include "kickstand/setup/CreateDATFiles.h"

#include "kickstand/setup/FieldCheck.h"
#include "kickstand/setup/SetupFiles.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/ProgramLauncher.h"
#include "platform/WholeFile.h"

#include <QStringList>

namespace kickstand::setup {

std::variant<QByteArray, SetupFailure> siteDatLine(const WizardChoices &choices, int compatibility,
                                                   const QString &siteName, const QString &deviceName)
{
    QString address;
    QString label;
    switch (choices.method) {
    case Method::Modem:
        address = choices.phoneNumber;
        label = QStringLiteral("Phone Number");
        break;
    case Method::Tcpip:
        address = choices.ipAddress;
        label = QStringLiteral("IP Address");
        break;
    case Method::Serial:
        break;
    }
    for (const auto &[fieldLabel, text] :
         {std::pair{QStringLiteral("Site Name"), siteName}, std::pair{QStringLiteral("Device Name"), deviceName},
          std::pair{label, address}}) {
        if (const auto refusal = siteFieldRefusal(fieldLabel, text))
            return SetupFailure{platform::RunTimeError::InvalidArgument, *refusal};
    }
    const bool fullColorOutdoor = choices.signType.contains(QLatin1String("Korvella 8300")) && choices.multiColor;
    QStringList fields{siteName,
                       QString::number(compatibility),
                       QStringLiteral("1"),
                       deviceName,
                       address,
                       {},
                       QStringLiteral("0"),
                       QStringLiteral("00"),
                       {},
                       QStringLiteral("None"),
                       QStringLiteral("None"),
                       QStringLiteral("None")};
    for (const char *fixed : {"0", "2", "175", "0", "1", "12", "4", "144", "-1", "0", "0", "1", "0", "0", "0", "10"})
        fields << QString::fromLatin1(fixed);
    fields << QString() << QString() << (fullColorOutdoor ? QStringLiteral("1") : QString());
    return platform::Cp1252::fromUnicode(fields.join(u';')) + "\r\n";
}

void CreateDATFiles(KickstandContext &context, const WizardChoices &choices, int compatibility, const QString &siteName,
                    const QString &deviceName)
{
    const QString step = QString::fromLatin1(CreateDatFilesStep);
    const QString closing =
        QStringLiteral("You will have to manually setup your site through Tarselink's Site Manager.");
    const auto line = siteDatLine(choices, compatibility, siteName, deviceName);
    if (const auto *failure = std::get_if<SetupFailure>(&line)) {
        reportFailure(context.prompter, step, *failure, closing);
        return;
    }
    const QString path = installFilePath(QString::fromLatin1(SiteFileName));
    if (const QString why = platform::WholeFile::write(path, std::get<QByteArray>(line)); !why.isEmpty()) {
        reportFailure(context.prompter, step, {platform::RunTimeError::PathFileAccess, why}, closing);
        return;
    }
    const platform::StartResult started =
        context.starter.start(QStringLiteral("Corbelon"), {QStringLiteral("/n")}, platform::ShowState::Normal);
    if (!started.started) {
        reportFailure(context.prompter, step, {platform::RunTimeError::FileNotFound, started.error}, closing);
        return;
    }
    platform::pumpEventsFor(context.clock, CorbelonPauseMs);
}

} // namespace kickstand::setup
