#pragma once

#include <QRect>

// Places and sizes of the windows are given in twips; 15 twips are one logical pixel.
namespace diagnostics::forms {

constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace diagnostics::forms
