#include "diagnostics/actions/NetworkQueryReplies.h"
#include "diagnostics/link/FunctionsPacket.h"

#include "platform/RunTime.h"
#include "protocol/CommandCode.h"
#include "protocol/ControlBytes.h"
#include "protocol/SpecialFunctionLabel.h"

namespace diagnostics::networkquery {

namespace {

const QString Wexmoor = QStringLiteral("Korvella Wexmoor sign");
const QString Tintara = QStringLiteral("Korvella Tintara (8300) sign");

QByteArray read(const QByteArray &address, const char *label)
{
    return BuildPacketHeader(address) + protocol::CommandCode::ReadSpecialFunction + label + protocol::EOT;
}

// The data of a reply that holds `prefix` and EOT and whose length from the first prefix to
// its end is one of `lengths`; `take` characters right after the prefix.
template <size_t N>
std::optional<QByteArray> dataOf(const QByteArray &reply, const QByteArray &prefix, const qsizetype (&lengths)[N],
                                 qsizetype take)
{
    const qsizetype at = platform::InStr(reply, prefix);
    if (at == 0 || platform::InStr(reply, QByteArrayView("\x04", 1)) == 0)
        return std::nullopt;
    const qsizetype length = reply.size() - at + 1;
    for (const qsizetype accepted : lengths) {
        if (length == accepted)
            return platform::Mid(reply, at + prefix.size(), take);
    }
    return std::nullopt;
}

} // namespace

QByteArray AddressText(int number)
{
    return QByteArray::number(number, 16).toUpper().rightJustified(2, '0');
}

QByteArray GeneralInfoRead(const QByteArray &address)
{
    return read(address, protocol::SpecialFunctionLabel::GeneralInformation);
}

QByteArray SerialNumberRead(const QByteArray &address)
{
    return read(address, protocol::SpecialFunctionLabel::SerialNumber);
}

std::optional<QByteArray> FirmwareOf(const QByteArray &reply)
{
    static constexpr qsizetype lengths[] = {37, 68};
    return dataOf(reply, QByteArray("E") + protocol::SpecialFunctionLabel::GeneralInformation, lengths,
                  protocol::SpecialFunctionLabel::PartNumberLength);
}

std::optional<QByteArray> SerialNumberStartOf(const QByteArray &reply)
{
    static constexpr qsizetype lengths[] = {28};
    return dataOf(reply, QByteArray("E") + protocol::SpecialFunctionLabel::SerialNumber, lengths, 2);
}

bool NeedsSerialNumber(const QString &model)
{
    return model == Wexmoor || model == Tintara;
}

QString VariantModel(const QString &model, const QByteArray &start)
{
    static const std::pair<QByteArray, QString> variants[] = {
        {"ES", Wexmoor},
        {"FA", QStringLiteral("Korvella Kelvane sign (23Q)")},
        {"FB", QStringLiteral("Korvella Kelvane sign (46Q)")},
        {"FC", QStringLiteral("Korvella Kelvane sign (46L)")},
        {"FD", QStringLiteral("Korvella Kelvane sign (46W)")},
    };
    for (const auto &[serialStart, variant] : variants) {
        if (start == serialStart)
            return variant;
    }
    return model;
}

} // namespace diagnostics::networkquery
