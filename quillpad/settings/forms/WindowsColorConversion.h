#pragma once

#include "quillpad/settings/WindowsColor.h"

#include <QColor>

// Between the profile's Windows colour values and the colours of the colour dialog.
namespace quillpad::settings::forms::WindowsColorConversion {

inline QColor toQColor(WindowsColor color)
{
    return QColor(color.red(), color.green(), color.blue());
}

// The alpha of the colour is dropped.
inline WindowsColor fromQColor(const QColor &color)
{
    return WindowsColor::fromRgb(color.rgb() & 0xFFFFFFu);
}

} // namespace quillpad::settings::forms::WindowsColorConversion
