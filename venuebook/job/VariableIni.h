#pragma once

#include "platform/ProfileFile.h"

#include <QByteArray>
#include <QString>

namespace venuebook::job {

// variable.ini of the Windows folder: section [Variables], one key per fill-in variable name,
// holding the value last confirmed for it. Keys are matched without regard to case, as in
// every profile file.
class VariableIni {
public:
    static inline const QString FileName = QStringLiteral("variable.ini");
    static inline const QString Section = QStringLiteral("Variables");
    // The most that is read back of a value.
    static constexpr qsizetype ValueLimit = 255;

    VariableIni();
    explicit VariableIni(platform::ProfileFile file);

    // Empty when none was kept.
    QByteArray lastValue(const QByteArray &name) const;
    // False, with errorString() saying why, when the file could not be written.
    bool remember(const QByteArray &name, const QByteArray &value);

    const QString &path() const { return m_file.path(); }
    const QString &errorString() const { return m_file.errorString(); }

private:
    platform::ProfileFile m_file;
};

} // namespace venuebook::job
