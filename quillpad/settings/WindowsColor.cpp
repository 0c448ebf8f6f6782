#include "quillpad/settings/WindowsColor.h"

#include "platform/ScanfNumber.h"

namespace quillpad::settings {

WindowsColor WindowsColor::parse(QByteArrayView text)
{
    return WindowsColor(platform::ScanfNumber::leadingHex(text));
}

QByteArray WindowsColor::text() const
{
    return QByteArray::number(m_value, 16);
}

} // namespace quillpad::settings
