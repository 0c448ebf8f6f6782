#pragma once

#include <QByteArray>
#include <QString>

namespace diagnostics {

// The state every window of Diagnostics shares for the whole run, each variable under the
// name the windows know it by. Each holds empty text, 0 or false at start; a test or a new
// start puts them all back with one assignment (`globals = {}`).
struct Globals {
    QString gIPAddress;
    QString gPort;
    bool gUseUDP = false;
    QString gBaudRate;
    QString gDataFormat;
    QString gSerialComPort;
    QString gPhoneNumber;
    QString gInitString;
    QString gDialPrefix;
    QString gModemComPort;
    bool gModemConnected = false;
    qint16 gNumberOfAdrs = 0;
    bool gCancelFlag = false;
    QString gTodaysDate;
    qint16 gLogFileNumber = 0;
    QString gLogFilePath;
    bool gConnectTimedOut = false;
    QString gAutoDetectAdrs;
    bool gAutoDetectAdrsEntered = false;
    bool gReplyTimedOut = false;
    bool gPendingBeep = false;
    bool gPendingClearMemory = false;
    bool gPendingReset = false;
    bool gPendingDetermineModel = false;
    QByteArray gSignTypeCode;
    qint16 gSignRows = 0;
    qint16 gSignColumns = 0;
    QString gSignModel;
    QByteArray gSignTypeLetter;
    bool gDisableLogging = false;
    bool gComPortError = false;
};

} // namespace diagnostics
