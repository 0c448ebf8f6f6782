#include "diagnostics/actions/NetworkQueryReplies.h"
#include "diagnostics/link/ReplyFrame.h"
#include "diagnostics/link/FunctionsPacket.h"

#include "platform/RunTime.h"
#include "protocol/CommandCode.h"
#include "protocol/ControlBytes.h"
#include "protocol/SpecialFunctionLabel.h"

namespace diagnostics::networkquery {

namespace {

const QString Wexmoor = QStringLiteral("Korvella Wexmoor sign");
const QString Tintara = QStringLiteral("Korvella Tintara (8300) sign");

QByteArray read(const QByteArray &typeCode, const QByteArray &address, const char *label)
{
    return BuildPacketHeader(typeCode, address) + protocol::CommandCode::ReadSpecialFunction + label + protocol::EOT;
}

// The data of a reply that holds `prefix` and EOT and whose length from the first prefix to
// its end is one of `lengths`; `take` characters right after the prefix.
std::optional<QByteArray> dataOf(const QByteArray &reply, const QByteArray &prefix,
                                 std::initializer_list<qsizetype> lengths, qsizetype take)
{
    const ReplyFrame frame = FrameOf(reply, prefix);
    if (!frame.framed() || !frame.lengthIsOneOf(lengths))
        return std::nullopt;
    return platform::Mid(reply, frame.prefixAt + prefix.size(), take);
}

} // namespace

QByteArray AddressText(int number)
{
    return QByteArray::number(number, 16).toUpper().rightJustified(2, '0');
}

QByteArray GeneralInfoRead(const QByteArray &typeCode, const QByteArray &address)
{
    return read(typeCode, address, protocol::SpecialFunctionLabel::GeneralInformation);
}

QByteArray SerialNumberRead(const QByteArray &typeCode, const QByteArray &address)
{
    return read(typeCode, address, protocol::SpecialFunctionLabel::SerialNumber);
}

std::optional<QByteArray> FirmwareOf(const QByteArray &reply)
{
    return dataOf(reply, QByteArray("E") + protocol::SpecialFunctionLabel::GeneralInformation, {37, 68},
                  protocol::SpecialFunctionLabel::PartNumberLength);
}

std::optional<QByteArray> SerialNumberStartOf(const QByteArray &reply)
{
    return dataOf(reply, QByteArray("E") + protocol::SpecialFunctionLabel::SerialNumber, {28}, 2);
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
