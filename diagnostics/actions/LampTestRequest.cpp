#include "diagnostics/actions/LampTestRequest.h"

#include "platform/RunTime.h"

namespace diagnostics {

double LampTestValue(const QByteArray &text)
{
    return platform::Val(text);
}

qint16 LampTestNumber(const QByteArray &text)
{
    return platform::toInteger(platform::Val(text));
}

} // namespace diagnostics
