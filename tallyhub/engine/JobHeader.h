#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tallyhub {

// The packet header of a job: the bytes of its first file up to and including the
// start-of-text mark, which is STX in the raw form, "]" and one more byte in the bracket form,
// "_" and two more bytes in the hex form. The first byte is always taken (it opens the
// header). A file without a mark gives all its bytes; a mark cut short by the end of the file
// gives what there is.
QByteArray jobHeaderOf(QByteArrayView file);

} // namespace tallyhub
