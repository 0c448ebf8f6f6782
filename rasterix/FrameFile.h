#pragma once

#include "rasterix/ConverterError.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace rasterix {

// How a frame file holds its pixels: one sign colour code each, or blue, green and red bytes.
enum class FrameMode : quint8 { ColorCodes = 1, Rgb = 2 };

// A frame file: the mode, the delay in tenths of a second, the width and height (16 bits,
// little-endian), then the canvas's pixels row by row from the top. The canvas holds 32 bits
// a pixel (RGB32, or premultiplied ARGB32, whose colours are what shows on black).
QByteArray frameFileBytes(const QImage &canvas, FrameMode mode, int delay);

// The frame file `index` of a picture: the picture's name with its extension replaced by the
// index in three digits, in the picture's folder.
QString frameFilePath(const QString &picturePath, int index);

// Writes the frame file of the canvas whole, a few rows at a time (no copy of the whole frame
// is made): CreateOutputFileFailed when it cannot be created, WriteOutputFileFailed when it
// cannot be written whole; an older file of that name then stays as it was.
ConverterError writeFrameFile(const QString &path, const QImage &canvas, FrameMode mode, int delay);

} // namespace rasterix
