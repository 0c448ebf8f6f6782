#pragma once

#include <QByteArray>
#include <QString>

// The state every window of Diagnostics shares for the whole run. Each variable holds
// empty text, 0 or false at start; the windows read and assign them directly.
namespace diagnostics {

inline QString gIPAddress;
inline QString gPort;
inline bool gUseUDP = false;
inline QString gBaudRate;
inline QString gDataFormat;
inline QString gSerialComPort;
inline QString gPhoneNumber;
inline QString gInitString;
inline QString gDialPrefix;
inline QString gModemComPort;
inline bool gModemConnected = false;
inline qint16 gNumberOfAdrs = 0;
inline bool gCancelFlag = false;
inline QString gTodaysDate;
inline qint16 gLogFileNumber = 0;
inline QString gLogFilePath;
inline QByteArray gTcpReply;
inline bool gTcpReplyComplete = false;
inline bool gConnectTimedOut = false;
inline QString gAutoDetectAdrs;
inline bool gAutoDetectAdrsEntered = false;
inline bool gReplyTimedOut = false;
inline bool gPendingBeep = false;
inline bool gPendingClearMemory = false;
inline bool gPendingReset = false;
inline bool gPendingDetermineModel = false;
inline QByteArray gSignTypeCode;
inline qint16 gSignRows = 0;
inline qint16 gSignColumns = 0;
inline QString gSignModel;
inline QByteArray gSignTypeLetter;
inline bool gDisableLogging = false;
inline bool gComPortError = false;

// Puts every variable back to its value at start (for tests that run several starts).
void ResetGlobals();

} // namespace diagnostics
