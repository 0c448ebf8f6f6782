#include "diagnostics/link/DiagnosticsContext.h"

namespace diagnostics {

DiagnosticsContext::DiagnosticsContext(platform::Prompter &prompter, platform::Clock &clock,
                                       platform::SettingsStore &settings)
    : prompter(prompter), clock(clock), settings(settings), link(*this)
{
}

DiagnosticsContext::~DiagnosticsContext() = default;

} // namespace diagnostics
