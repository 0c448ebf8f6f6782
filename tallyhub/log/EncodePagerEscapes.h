#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tallyhub {

// The backslash form of a pager header or trailer that DecodePagerEscapes turns back into the
// same bytes, fit for one line of a profile file: a backslash is written twice, control
// bytes, DEL and bytes above 127 as a backslash and three decimal digits, and so are blanks
// and quotes at either end, which a profile read would strip.
QByteArray EncodePagerEscapes(QByteArrayView bytes);

} // namespace tallyhub
