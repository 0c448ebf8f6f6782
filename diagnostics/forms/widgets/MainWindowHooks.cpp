#include "diagnostics/forms/widgets/MainWindowHooks.h"

namespace diagnostics::forms {

namespace {
std::function<void()> &enableHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void EnableMainButtons()
{
    if (enableHook())
        enableHook()();
}

void setEnableMainButtons(std::function<void()> enable)
{
    enableHook() = std::move(enable);
}

} // namespace diagnostics::forms
