#include "diagnostics/read/SubDeviceRelay.h"

#include "platform/RunTime.h"
#include "platform/RunTimeError.h"

#include <limits>

namespace diagnostics {

QByteArray RelayCommand(RelayDevice device, const QByteArray &addressing, const QByteArray &inner)
{
    return "EU7" + QByteArray(1, char(device)) + addressing + inner;
}

QByteArray TurboField(const QString &comboText)
{
    // As a 32-bit number: error 6 beyond it, two's complement below 0 (the lists hold 01 to 18).
    const double number = platform::roundHalfEven(platform::Val(comboText));
    if (!(number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max()))
        platform::raise(platform::RunTimeError::Overflow);
    return QByteArray::number(quint32(qint32(number)), 16).toUpper().rightJustified(2, '0');
}

ReplyShape RelayedAnswer(const QByteArray &prefix, qsizetype dataLength)
{
    return {.prefix = prefix, .acceptance = ReplyAcceptance::ExactLength, .lengths = {prefix.size() + dataLength + 1}};
}

} // namespace diagnostics
