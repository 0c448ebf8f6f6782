#pragma once

#include "suite/message/MswCursor.h"

#include <QByteArray>
#include <QByteArrayView>

// The parts of the old layout (magic "msw" and a zero byte) that differ from the current one.
namespace suite::message::msw {

inline constexpr qsizetype OldPlainFormatSize = 138;
inline constexpr qsizetype OldEntrySize = 81;

// Entry 0 of an old file (138 bytes) widened to the current 333 bytes.
QByteArray convertOldPlainFormat(QByteArrayView old);

// Steps over the closing parts that follow an old file's table: a byte, one 16-bit value per
// line, a byte, a 16-bit record count G and G records of six 16-bit values. Nothing of them is
// kept. False when they do not fit; the cursor then stands where the missing part begins.
bool skipOldClosingParts(MswCursor &cursor, qsizetype lineCount);

} // namespace suite::message::msw
