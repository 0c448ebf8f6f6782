#include "tallyhub/log/LogLines.h"

#include "tallyhub/log/LogViewerHold.h"

#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"

namespace tallyhub::LogLines {

QList<QByteArray> split(QByteArrayView bytes)
{
    QList<QByteArray> lines;
    QByteArray line;
    for (const char byte : bytes) {
        if (byte == '\r') {
            lines.append(line);
            line.clear();
        } else if (byte != '\n') {
            line += byte;
        }
    }
    lines.append(line);
    return lines;
}

std::optional<QList<QByteArray>> read(const QString &path, platform::Clock &clock, TallyhubState &state)
{
    QByteArray bytes;
    {
        const LogViewerHold hold(clock, state);
        try {
            bytes = platform::RegularFile::read(path);
        } catch (const platform::RunTimeError &) {
            return std::nullopt;
        }
    }
    return split(bytes);
}

} // namespace tallyhub::LogLines
