#pragma once

#include <QtGlobal>

// Sizes of the parts of a message file in the current layout.
namespace suite::message::msw {

inline constexpr qsizetype HeaderSize = 8;        // magic and size hint
inline constexpr qsizetype PlainFormatSize = 333; // entry 0, whole
inline constexpr qsizetype DataFieldSize = 264;   // a picture entry's data string field
inline constexpr qsizetype TrailerSize = 6;       // four trailer bytes and the tab width
// What the editor's document buffer adds for each picture beyond its data string field.
inline constexpr quint32 PictureBufferAllowance = 16384;

} // namespace suite::message::msw
