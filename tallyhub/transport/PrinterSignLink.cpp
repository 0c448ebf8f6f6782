#include "tallyhub/transport/PrinterSignLink.h"

#include "tallyhub/transport/PortDevices.h"

#include "tallyhub/queue/TallyhubOptions.h"

#include "platform/Prompter.h"

#include <QFile>

namespace tallyhub {

PrinterSignLink::PrinterSignLink(int portCode, const QString &queueName, platform::Clock &clock,
                                 platform::Prompter &prompter)
    : m_portCode(portCode), m_prompter(prompter)
{
    if (!queueName.isEmpty())
        m_queue.emplace(queueName, clock);
}

void PrinterSignLink::showOnce(const char *text)
{
    const QString message = QString::fromLatin1(text);
    if (m_shown.contains(message))
        return;
    m_shown.insert(message);
    m_prompter.message(message, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::None,
                       QString::fromLatin1(TallyhubOptions::Application));
}

bool PrinterSignLink::write(QByteArrayView bytes)
{
    if (!m_open)
        return false;
    if (bytes.isEmpty())
        return true;
    if (!m_queue)
        return printToDevice(bytes);
    if (!PrintQueue::isUsableName(m_queue->name())) {
        showOnce(InvalidQueueText);
        return false;
    }
    if (!m_queue->print(bytes)) {
        showOnce(NetworkErrorText);
        return false;
    }
    return true;
}

bool PrinterSignLink::printToDevice(QByteArrayView bytes)
{
    const QString path = PortDevices::printerDevicePath(m_portCode);
    if (path.isEmpty() || !QFile::exists(path)) {
        showOnce(MissingPortText);
        return false;
    }
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return false;
    const bool written = device.write(bytes.data(), bytes.size()) == bytes.size();
    device.close();
    return written && device.error() == QFileDevice::NoError;
}

SignLink::Reply PrinterSignLink::readReply(int room)
{
    Q_UNUSED(room);
    return {};
}

QByteArray PrinterSignLink::readTimed(int room, int msPerByte)
{
    Q_UNUSED(room);
    Q_UNUSED(msPerByte);
    return {};
}

} // namespace tallyhub
