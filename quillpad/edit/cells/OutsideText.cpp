#include "quillpad/edit/cells/OutsideText.h"

#include "platform/Cp1252.h"

namespace quillpad::edit {

std::optional<QList<QByteArray>> outsideTextLines(QStringView text)
{
    const QByteArray bytes = platform::Cp1252::fromUnicode(text);
    if (bytes.contains(ParagraphMark))
        return std::nullopt;
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.append(bytes.mid(start));
    return lines;
}

} // namespace quillpad::edit
