#include "diagnostics/actions/PendingRequests.h"
#include "diagnostics/actions/DetermineSignModel.h"
#include "diagnostics/actions/SignCommands.h"

#include "diagnostics/link/DiagnosticsContext.h"

namespace diagnostics {

PendingRequest FirstPendingRequest(const Globals &g)
{
    if (g.gPendingBeep)
        return PendingRequest::Beep;
    if (g.gPendingClearMemory)
        return PendingRequest::ClearMemory;
    if (g.gPendingReset)
        return PendingRequest::Reset;
    if (g.gPendingDetermineModel)
        return PendingRequest::DetermineModel;
    return PendingRequest::None;
}

bool AnyRequestPending(const Globals &g)
{
    return FirstPendingRequest(g) != PendingRequest::None;
}

void ClearPendingRequests(Globals &g)
{
    g.gPendingBeep = false;
    g.gPendingClearMemory = false;
    g.gPendingReset = false;
    g.gPendingDetermineModel = false;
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

void RunRequest(DiagnosticsContext &context, PendingRequest request)
{
    switch (request) {
    case PendingRequest::Beep: SendBeep(context); break;
    case PendingRequest::ClearMemory: SendClearMemory(context); break;
    case PendingRequest::Reset: SendReset(context); break;
    case PendingRequest::DetermineModel: DetermineSignModel(context); break;
    case PendingRequest::None: break;
    }
}

} // namespace diagnostics
