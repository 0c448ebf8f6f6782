#include "platform/MenuCaption.h"

namespace platform {

QString withoutMnemonicMarks(const QString &caption)
{
    // A loop: a pattern costs more to build at start-up than all of a program's captions take.
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u'&' || (i + 1 < caption.size() && caption.at(i + 1) == u'&'))
            plain.append(caption.at(i));
    }
    return plain;
}

} // namespace platform
