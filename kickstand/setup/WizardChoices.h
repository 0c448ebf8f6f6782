#pragma once

#include <QString>

namespace kickstand::setup {

// How the PC talks to the sign, as chosen on the first page.
enum class Method { Serial, Modem, Tcpip };

// What the pages hold at Finish.
struct WizardChoices {
    Method method = Method::Serial;
    // The serial or modem page.
    QString comPort;
    QString baudRate;
    QString dataFormat;
    // The modem page.
    QString phoneNumber;
    QString dialingPrefix;
    QString initString;
    // The TCP/IP page.
    QString ipAddress;
    QString port;
    // The sign-type page.
    QString signType;
    QString colsChars;
    QString rows;
    bool multiColor = false;
};

// The first connection device and the first site, named after the method.
QString deviceNameOf(Method method);
QString siteNameOf(Method method);

} // namespace kickstand::setup
