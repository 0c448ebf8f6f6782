#include "tallyhub/log/ErrorLogLine.h"

namespace tallyhub::ErrorLogLine {

QByteArray of(const platform::ProfileFile::Snapshot &file, QByteArrayView jobNumberText)
{
    const QString section = QString::fromLatin1(jobNumberText);
    QByteArray line = "Job #" + jobNumberText.toByteArray();
    for (const char *key : {"Site Name", "Driver Name", "Time Stamp"})
        line += '\t' + file.value(section, QString::fromLatin1(key), {}, ValueLength);
    return line;
}

QByteArray jobNumberText(QByteArrayView line)
{
    const qsizetype hash = line.indexOf('#');
    if (hash < 0)
        return {};
    const QByteArrayView rest = line.sliced(hash + 1);
    const qsizetype tab = rest.indexOf('\t');
    return (tab < 0 ? rest : rest.first(tab)).toByteArray();
}

} // namespace tallyhub::ErrorLogLine
