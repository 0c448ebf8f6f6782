#include "kickstand/setup/WizardChoices.h"

namespace kickstand::setup {

QString deviceNameOf(Method method)
{
    switch (method) {
    case Method::Modem:
        return QStringLiteral("UsersFirstModemDevice");
    case Method::Tcpip:
        // The device's name has always been spelt so; sites and profiles carry it.
        return QStringLiteral("UsersFirstTCPPIPDevice");
    case Method::Serial:
        break;
    }
    return QStringLiteral("UsersFirstSerialDevice");
}

QString siteNameOf(Method method)
{
    switch (method) {
    case Method::Modem:
        return QStringLiteral("UsersFirstModemSite");
    case Method::Tcpip:
        return QStringLiteral("UsersFirstTCPIPSite");
    case Method::Serial:
        break;
    }
    return QStringLiteral("UsersFirstSerialSite");
}

} // namespace kickstand::setup
