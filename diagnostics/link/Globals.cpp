#include "diagnostics/link/Globals.h"

namespace diagnostics {

void ResetGlobals()
{
    gIPAddress.clear();
    gPort.clear();
    gUseUDP = false;
    gBaudRate.clear();
    gDataFormat.clear();
    gSerialComPort.clear();
    gPhoneNumber.clear();
    gInitString.clear();
    gDialPrefix.clear();
    gModemComPort.clear();
    gModemConnected = false;
    gNumberOfAdrs = 0;
    gCancelFlag = false;
    gTodaysDate.clear();
    gLogFileNumber = 0;
    gLogFilePath.clear();
    gTcpReply.clear();
    gTcpReplyComplete = false;
    gConnectTimedOut = false;
    gAutoDetectAdrs.clear();
    gAutoDetectAdrsEntered = false;
    gReplyTimedOut = false;
    gPendingBeep = false;
    gPendingClearMemory = false;
    gPendingReset = false;
    gPendingDetermineModel = false;
    gSignTypeCode.clear();
    gSignRows = 0;
    gSignColumns = 0;
    gSignModel.clear();
    gSignTypeLetter.clear();
    gDisableLogging = false;
    gComPortError = false;
}

} // namespace diagnostics
