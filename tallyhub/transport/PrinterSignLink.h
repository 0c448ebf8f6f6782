#pragma once

#include "tallyhub/transport/PrintQueue.h"
#include "tallyhub/transport/SignLink.h"

#include <QSet>
#include <QString>

#include <optional>

namespace platform {
class Clock;
class Prompter;
}

namespace tallyhub {

// A printer port as the engine's link: every write is one raw print job, to the port's
// device file as it stands, or, when the site names a print queue, to that queue. Nothing
// comes back. What goes wrong is shown once per job: the port's device missing, the queue's
// name unusable, or the queue not taking a job.
class PrinterSignLink final : public SignLink {
public:
    static constexpr char MissingPortText[] = "Printer Port You Selected Does Not Exist\nPlease Edit Your Device";
    static constexpr char NetworkErrorText[] = "An Error Occured On The Network";
    static constexpr char InvalidQueueText[] = "The Network Resource Name Was Invalid";

    // `portCode` 256..258 for LPT1..LPT3; an empty queue name prints to the port's device.
    // The clock and the prompter must outlive the link.
    PrinterSignLink(int portCode, const QString &queueName, platform::Clock &clock, platform::Prompter &prompter);

    Kind kind() const override { return Kind::PrinterPort; }
    bool isOpen() const override { return m_open; }
    bool write(QByteArrayView bytes) override;
    bool writeWakeUp() override { return true; }
    void afterChunk() override {}
    bool hasReturnChannel() const override { return false; }
    Reply readReply(int room) override;
    QByteArray readTimed(int room, int msPerByte) override;
    // The queue was only ever named per job, so no earlier connection of the port is put back.
    void close() override { m_open = false; }

    int portCode() const { return m_portCode; }

private:
    bool printToDevice(QByteArrayView bytes);
    void showOnce(const char *text);

    int m_portCode;
    std::optional<PrintQueue> m_queue;
    platform::Prompter &m_prompter;
    QSet<QString> m_shown;
    bool m_open = true;
};

} // namespace tallyhub
