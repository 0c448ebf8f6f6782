#include "quillpad/app/PictureDescription.h"

#include "platform/Cp1252.h"

namespace quillpad::app {

namespace {

// Custom hold times are numbered from 32768 on, in five digits; every other code has three.
qsizetype numberLength(QByteArrayView dataString)
{
    qsizetype digits = 0;
    while (digits < dataString.size() && digits < 5 && dataString[digits] >= '0' && dataString[digits] <= '9')
        ++digits;
    if (digits == 5 && dataString.first(5).toInt() >= 32768)
        return 5;
    return std::min<qsizetype>(digits, 3);
}

bool isFileCall(QByteArrayView number)
{
    return number == "625" || number == "626" || number == "627" || number == "642";
}

} // namespace

QString describePicture(QByteArrayView dataString)
{
    const qsizetype length = numberLength(dataString);
    const QByteArrayView number = dataString.first(length);
    const QByteArrayView text = dataString.sliced(length);
    if (!isFileCall(number))
        return platform::Cp1252::toUnicode(text);
    // Paths of either kind of separator: those written here and those of older messages.
    const qsizetype slash = std::max(text.lastIndexOf('/'), text.lastIndexOf('\\'));
    return platform::Cp1252::toUnicode(text.sliced(slash + 1)) + QLatin1Char('|')
        + platform::Cp1252::toUnicode(text.first(std::max<qsizetype>(slash, 0)));
}

} // namespace quillpad::app
