#pragma once

#include <QByteArray>

namespace tallyhub {

// Where the modem steps write their result lines: the daily transmission log.
class ModemLog {
public:
    virtual ~ModemLog() = default;
    // Appends the text when the log switch is on.
    virtual void WriteLogText(const QByteArray &text, bool logSwitch) = 0;
};

} // namespace tallyhub
