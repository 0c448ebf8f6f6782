#include "diagnostics/actions/PendingRequests.h"
#include "diagnostics/actions/DetermineSignModel.h"
#include "diagnostics/actions/SignCommands.h"

#include "diagnostics/link/Globals.h"

namespace diagnostics {

PendingRequest FirstPendingRequest()
{
    if (gPendingBeep)
        return PendingRequest::Beep;
    if (gPendingClearMemory)
        return PendingRequest::ClearMemory;
    if (gPendingReset)
        return PendingRequest::Reset;
    if (gPendingDetermineModel)
        return PendingRequest::DetermineModel;
    return PendingRequest::None;
}

bool AnyRequestPending()
{
    return FirstPendingRequest() != PendingRequest::None;
}

void ClearPendingRequests()
{
    gPendingBeep = false;
    gPendingClearMemory = false;
    gPendingReset = false;
    gPendingDetermineModel = false;
}

QByteArray RequestTitle(PendingRequest request)
{
    switch (request) {
    case PendingRequest::Beep: return "Beep";
    case PendingRequest::ClearMemory: return "Clear Memory";
    case PendingRequest::Reset: return "Reset";
    case PendingRequest::DetermineModel: return "Determine Sign Model";
    case PendingRequest::None: break;
    }
    return {};
}

void RunRequest(PendingRequest request)
{
    switch (request) {
    case PendingRequest::Beep: SendBeep(); break;
    case PendingRequest::ClearMemory: SendClearMemory(); break;
    case PendingRequest::Reset: SendReset(); break;
    case PendingRequest::DetermineModel: DetermineSignModel(); break;
    case PendingRequest::None: break;
    }
}

} // namespace diagnostics
