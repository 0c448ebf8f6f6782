#pragma once

#include "tallyhub/transport/SignLink.h"
#include "tallyhub/transport/UsbLink.h"

#include <memory>

namespace tallyhub {

// A job's USB bulk device as the engine's link. A reply read counts as ended when any byte
// came: the device's replies have no end mark, they stop at the first byte that does not come.
class UsbSignLink final : public SignLink {
public:
    // Takes an open link.
    explicit UsbSignLink(std::unique_ptr<UsbLink> link) : m_link(std::move(link)) {}

    Kind kind() const override { return Kind::Usb; }
    bool isOpen() const override { return m_link->isOpen(); }
    bool write(QByteArrayView bytes) override;
    bool writeWakeUp() override;
    void afterChunk() override;
    bool hasReturnChannel() const override { return true; }
    Reply readReply(int room) override;
    QByteArray readTimed(int room, int msPerByte) override;
    void close() override { m_link->Close(); }

private:
    std::unique_ptr<UsbLink> m_link;
};

} // namespace tallyhub
