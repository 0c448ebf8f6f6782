#pragma once

#include "protocol/PacketEscape.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace protocol {

// The sign type code that every sign answers to, and the address that names every sign on
// the line at once (a command to it gets no reply that can be read back).
inline constexpr char AllSignTypes[] = "Z";
inline constexpr char AllSigns[] = "00";

// One sign group of an address field: the sign type code and the two-character address.
struct SignAddress {
    QByteArray signTypeCode;
    QByteArray address;
};

// The address field: each group its type code followed by its address, groups separated by
// ",". Nothing is validated.
QByteArray AddressField(QByteArrayView signTypeCode, QByteArrayView address);
QByteArray AddressField(const QList<SignAddress> &groups);

// The checksum of one command given as its code and data (the bytes between STX and ETX, raw):
// STX + every byte + ETX, modulo 65536, as four upper-case hexadecimal digits.
QByteArray PacketChecksum(QByteArrayView command);
QByteArray checksumDigits(quint16 sum);

// Writes a sign packet in one form: every byte is escaped for that form as it is added, while
// each command's checksum adds the raw values. The checksum digits are never escaped.
//
//     SignPacket(PacketForm::BracketEscape).address(AddressField("Z", "01"))
//         .command(CommandCode::WriteSpecialFunction).data("$").endPacketWithChecksum().bytes()
class SignPacket {
public:
    explicit SignPacket(PacketForm form = PacketForm::Raw);

    PacketForm form() const { return m_form; }
    const QByteArray &bytes() const { return m_bytes; }

    // `count` NUL bytes.
    SignPacket &preamble(qsizetype count);
    // SOH and the address field.
    SignPacket &address(QByteArrayView addressField);
    // STX and the command code; a command still open is first closed with ETX and its checksum.
    SignPacket &command(char code);
    SignPacket &data(QByteArrayView bytes);
    // Data whose control bytes (a TAB in a message text, say) are written as themselves in
    // every form; only "]", "^", "_" and "~" get their escapes in the bracket form, "_" in the
    // hex form. Counted in the checksum like data().
    SignPacket &printableData(QByteArrayView bytes);
    // ETX and the checksum of the open command; nothing when no command is open.
    SignPacket &closeCommand();
    // EOT directly after the data: the open command gets no ETX and no checksum.
    SignPacket &endPacket();
    // ETX, the open command's checksum, EOT.
    SignPacket &endPacketWithChecksum();

private:
    void append(QByteArrayView raw);

    PacketForm m_form;
    QByteArray m_bytes;
    quint16 m_sum = 0;
    bool m_commandOpen = false;
};

} // namespace protocol
