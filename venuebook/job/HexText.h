#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace venuebook::job {

// A number as upper-case hexadecimal digits, at least `width` of them; a negative number
// gives the digits of its 32-bit two's complement, as the job files have always held them.
inline QByteArray hexText(qint64 value, int width)
{
    return QByteArray::number(quint32(value), 16).toUpper().rightJustified(width, '0');
}

} // namespace venuebook::job
