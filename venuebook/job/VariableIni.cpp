#include "venuebook/job/VariableIni.h"

#include "platform/Cp1252.h"

namespace venuebook::job {

VariableIni::VariableIni() : VariableIni(platform::ProfileFile::inWindowsFolder(FileName)) {}

VariableIni::VariableIni(platform::ProfileFile file) : m_file(std::move(file)) {}

QByteArray VariableIni::lastValue(const QByteArray &name) const
{
    return m_file.read().value(Section, platform::Cp1252::toUnicode(name), {}, ValueLimit);
}

bool VariableIni::remember(const QByteArray &name, const QByteArray &value)
{
    return m_file.setValue(Section, platform::Cp1252::toUnicode(name), value);
}

} // namespace venuebook::job
