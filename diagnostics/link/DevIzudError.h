#pragma once

#include "platform/RunTimeError.h"

namespace diagnostics {

// A numbered error the socket object raises to its caller: the number, the description
// the error-text table gives for it, and the member that raised it ("DevIzud.Listen").
class DevIzudError : public platform::RunTimeError {
public:
    DevIzudError(qint32 number, QString source);

    const QString &source() const { return m_source; }

private:
    QString m_source;
};

} // namespace diagnostics
