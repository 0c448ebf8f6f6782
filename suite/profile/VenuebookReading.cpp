#include "suite/profile/VenuebookReading.h"

#include "suite/profile/DeviceChoices.h"
#include "suite/profile/ProfileNames.h"

namespace suite::profile {

using platform::ProfileFile;

bool VenuebookReading::saveSchedule() const
{
    return m_file.integer(Sections::Settings, Keys::SaveSchedule, 0) != 0;
}

int VenuebookReading::saveScheduleCount() const
{
    return m_file.integer(Sections::Settings, Keys::SaveScheduleCount, 30);
}

int VenuebookReading::textLabel() const
{
    return m_file.integer(Sections::Settings, Keys::TextLabel, 32);
}

bool VenuebookReading::lockMessages() const
{
    return m_file.integer(Sections::Settings, Keys::LockMessages, 1) != 0;
}

int VenuebookReading::compatibility() const
{
    return m_file.integer(Sections::Settings, Keys::Compatibility, 0);
}

int VenuebookReading::xSplit() const
{
    return m_file.integer(Sections::Settings, Keys::XSplit, 153);
}

int VenuebookReading::ySplit() const
{
    return m_file.integer(Sections::Settings, Keys::YSplit, 175);
}

MessageColumns VenuebookReading::messageColumns(int clientWidth) const
{
    const int width = clientWidth - 1;
    return {m_file.integer(Sections::Settings, Keys::XName, 2 * width / 5),
            m_file.integer(Sections::Settings, Keys::XStart, width / 2),
            m_file.integer(Sections::Settings, Keys::XStop, width / 2)};
}

std::optional<WindowPlacement> VenuebookReading::frameWindow() const
{
    return WindowPlacement::parse(m_file.value(Sections::Settings, Keys::FrameWnd));
}

bool VenuebookReading::acknowledgements() const
{
    return ProfileFile::leadingInteger(m_file.value(Sections::Settings, Keys::AckNack, "1")) == 1;
}

int VenuebookReading::replyTimeout() const
{
    return ProfileFile::leadingInteger(m_file.value(Sections::Settings, Keys::Timeout, "15", 14));
}

int VenuebookReading::jobNumber() const
{
    return m_file.integer(Sections::JobNumber, Keys::Job, 0);
}

bool VenuebookReading::translates() const
{
    return m_file.integer(Sections::Translation, Keys::Use, 0) != 0;
}

std::array<quint8, 256> VenuebookReading::translationTable() const
{
    std::array<quint8, 256> table{};
    for (int code = 0; code < 256; ++code)
        table[code] = quint8(m_file.integer(Sections::Translation, QString::number(code), code));
    return table;
}

const QString &VenuebookReading::immediateWarningKey(int compatibilityLevel)
{
    return compatibilityLevel == 1 ? Keys::ImmediateDorvikII : Keys::ImmediateLumbra95;
}

bool VenuebookReading::showsImmediateWarning(int compatibilityLevel) const
{
    return m_file.integer(Sections::Warnings, immediateWarningKey(compatibilityLevel), 1) != 0;
}

QStringList VenuebookReading::groups() const
{
    return m_file.numberedList(Sections::Groups, Stems::Group);
}

QStringList VenuebookReading::devices() const
{
    return m_file.numberedList(Sections::Devices, Stems::Device);
}

QString VenuebookReading::defaultDevice() const
{
    return m_file.text(Sections::DefaultDevice, Keys::Default);
}

ConnectionDevice VenuebookReading::device(const QString &name) const
{
    return ConnectionDevice::read(m_file, name);
}

ConnectionDevice VenuebookReading::setupValues(const QString &name) const
{
    return DeviceChoices::asSetupShows(device(name));
}

SenderDevice VenuebookReading::senderDevice(const QString &name) const
{
    return SenderDevice::read(m_file, name);
}

} // namespace suite::profile
