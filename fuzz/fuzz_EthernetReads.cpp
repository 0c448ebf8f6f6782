// The Ethernet reads: the address values, the MAC address and the port cut from a reply.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/EthernetReads.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    for (const bool w5 : {false, true}) {
        for (const QByteArray &label : {EthernetAddressLabel(w5), EthernetSubnetLabel(w5), EthernetGatewayLabel(w5)}) {
            const QByteArray prefix = "E" + label;
            // Only a reply without its prefix is refused; a value is at most 15 bytes of the reply.
            const bool raised = fuzz::raises([&] {
                const QByteArray value = EthernetAddressOf(reply, prefix);
                check(value.size() <= 15 && reply.contains(prefix + value));
            });
            check(raised == !reply.contains(prefix));
        }
    }
    for (const bool udp : {false, true}) {
        const QByteArray prefix = "E" + EthernetPortLabel(udp);
        check(fuzz::raises([&] { EthernetPortOf(reply, prefix); }) == !reply.contains(prefix));
    }
    const QByteArray mac = MacAddressOf(reply);
    check(mac.size() <= 17 && (mac.isEmpty() || reply.contains("MAC=" + mac)));
    return 0;
}
