#include "diagnostics/actions/BroadcastPackets.h"
#include "diagnostics/link/FunctionsPacket.h"

#include "protocol/CommandCode.h"
#include "protocol/ControlBytes.h"
#include "protocol/SpecialFunctionLabel.h"

namespace diagnostics::broadcast {

namespace {

constexpr char TextFileLabel = 'A';
constexpr char Escape = '\x1B';
constexpr char PositionFill = '0';
constexpr char ModeHold = 'b';

// 0-based place of the first marker ("%n", "%a") in either case; -1 when absent.
qsizetype markerAt(const QByteArray &message, char letter)
{
    const QByteArray lower = message.toLower();
    return lower.indexOf(QByteArray("%") + letter);
}

} // namespace

QByteArray MemoryConfigurationPacket(const QByteArray &typeCode, const QByteArray &address)
{
    return BuildPacketHeader(typeCode, address) + protocol::CommandCode::WriteSpecialFunction
           + protocol::SpecialFunctionLabel::MemoryConfiguration + FileEntry + protocol::EOT;
}

QByteArray TextPacket(const QByteArray &typeCode, const QByteArray &address, const QByteArray &text)
{
    return BuildPacketHeader(typeCode, address) + protocol::CommandCode::WriteTextFile + TextFileLabel + Escape
           + PositionFill + ModeHold + text + protocol::EOT;
}

QByteArray SelectedAddressText(const QByteArray &message, const QByteArray &address)
{
    return message + ' ' + address;
}

QByteArray ContinuousText(const QByteArray &message, qint16 pass, const QByteArray &address)
{
    struct Replacement {
        qsizetype at;
        QByteArray text;
    };
    Replacement first{markerAt(message, 'n'), QByteArray::number(pass)};
    Replacement second{markerAt(message, 'a'), address};
    if (second.at >= 0 && (first.at < 0 || second.at < first.at))
        std::swap(first, second);
    // Later place first, so that the earlier place stays where it was found.
    QByteArray text = message;
    for (const Replacement &r : {second, first}) {
        if (r.at >= 0)
            text.replace(r.at, 2, r.text);
    }
    return text;
}

bool HasContinuousMarkers(const QByteArray &message)
{
    return markerAt(message, 'n') >= 0 && markerAt(message, 'a') >= 0;
}

} // namespace diagnostics::broadcast
