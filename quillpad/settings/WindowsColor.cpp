#include "quillpad/settings/WindowsColor.h"

#include "quillpad/settings/ScanfHex.h"

namespace quillpad::settings {

WindowsColor WindowsColor::parse(QByteArrayView text)
{
    return WindowsColor(ScanfHex::leading(text));
}

QByteArray WindowsColor::text() const
{
    return QByteArray::number(m_value, 16);
}

} // namespace quillpad::settings
