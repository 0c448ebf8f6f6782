#include "tallyhub/engine/ElapsedTime.h"

#include <algorithm>

namespace tallyhub {

QString elapsedTimeText(qint64 seconds)
{
    const qint64 s = std::max<qint64>(seconds, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString percentCompleteText(qint64 bytesSent, qint64 fileSize)
{
    if (fileSize <= 0)
        return QStringLiteral("100%");
    const qint64 sent = std::clamp<qint64>(bytesSent, 0, fileSize);
    return QString::number(sent * 100 / fileSize) + QLatin1Char('%');
}

} // namespace tallyhub
