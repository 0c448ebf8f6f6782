// The read-backs of the Ethernet and serial-number writes: the addresses, the MAC address and
// the serial number cut from a sign's reply.
#include "fuzz/FuzzInput.h"

#include "diagnostics/configure/EthernetReadBack.h"
#include "diagnostics/configure/SerialNumberWrite.h"
#include "diagnostics/link/FunctionsText.h"

using fuzz::check;
using namespace diagnostics;

namespace {

// A field is nothing exactly when the reply lacks the prefix, and otherwise at most `width`
// bytes that stand right after the first prefix.
void checkField(const QByteArray &reply, const QByteArray &prefix, const std::optional<QByteArray> &field,
                qsizetype width)
{
    check(field.has_value() == reply.contains(prefix));
    if (field)
        check(field->size() <= width && reply.mid(reply.indexOf(prefix) + prefix.size()).startsWith(*field));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    for (const QByteArray &label : {ethernet::IpAddressLabel, ethernet::SubnetLabel, ethernet::GatewayLabel}) {
        const std::optional<QByteArray> value = EthernetAddressIn(reply, label);
        checkField(reply, "E" + label, value, ethernet::AddressLength);
        if (value)
            NormaliseIpAddress(QString::fromLatin1(*value)); // the closing line shows it so
    }
    const QByteArray mac = MacAddressIn(reply);
    check(mac.size() <= ethernet::MacLength);
    if (reply.contains("MAC="))
        checkField(reply, "MAC=", mac, ethernet::MacLength);
    else
        check(mac.isEmpty());
    checkField(reply, "EA", SerialNumberIn(reply), 20);
    return 0;
}
