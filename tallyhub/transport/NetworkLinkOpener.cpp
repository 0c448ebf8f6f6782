#include "tallyhub/transport/NetworkLinkOpener.h"

#include "tallyhub/transport/PortDevices.h"
#include "tallyhub/transport/PrinterSignLink.h"
#include "tallyhub/transport/TcpClient.h"
#include "tallyhub/transport/TcpipSignLink.h"
#include "tallyhub/transport/UsbLink.h"
#include "tallyhub/transport/UsbSignLink.h"

#include "tallyhub/queue/JobEntry.h"

#include "platform/Cp1252.h"

namespace tallyhub {

std::unique_ptr<SignLink> openNetworkLink(const JobEntry &entry, const NetworkLinkServices &services,
                                          QString &failure)
{
    failure.clear();
    if (entry.tcpip != 0) {
        auto client = std::make_unique<TcpClient>(platform::Cp1252::toUnicode(entry.ipAddress), services.clock);
        if (!client->CreateSocket()) {
            failure = QStringLiteral("Failed to create socket. Error = %1").arg(client->LastError());
            return nullptr;
        }
        return std::make_unique<TcpipSignLink>(std::move(client), services.clock);
    }
    if (entry.usb != 0) {
        auto link = std::make_unique<UsbLink>(services.clock);
        if (!link->Open()) {
            failure = QStringLiteral("Failed to open USB.");
            return nullptr;
        }
        return std::make_unique<UsbSignLink>(std::move(link));
    }
    if (entry.portCode >= PortDevices::FirstPrinterPortCode && entry.portCode <= PortDevices::LastPrinterPortCode)
        return std::make_unique<PrinterSignLink>(entry.portCode, platform::Cp1252::toUnicode(entry.address),
                                                 services.clock, services.prompter);
    return nullptr;
}

} // namespace tallyhub
