#include "tallyhub/engine/JobHeader.h"

#include <algorithm>

namespace tallyhub {

QByteArray jobHeaderOf(QByteArrayView file)
{
    if (file.isEmpty())
        return {};
    qsizetype end = 1;
    while (end < file.size()) {
        const char c = file[end++];
        if (c == 0x02)
            break;
        if (c == ']') {
            end += 1;
            break;
        }
        if (c == '_') {
            end += 2;
            break;
        }
    }
    return file.first(std::min(end, file.size())).toByteArray();
}

} // namespace tallyhub
