#include "bench/support/ResponderProcess.h"

#include <QDeadlineTimer>

namespace {

// The port of a line "tcp: 127.0.0.1:5000".
quint16 portOf(const QString &line)
{
    return line.section(u':', -1).trimmed().toUShort();
}

} // namespace

ResponderProcess::ResponderProcess(int signs)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(FAKESIGN_PROGRAM),
                    {QStringLiteral("--quiet"), QStringLiteral("--signs"), QString::number(signs)});
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("fakesign did not start: ") + m_process.errorString();
        return;
    }
    // It lists its ways in, then the signs, and then stays silent.
    const QDeadlineTimer deadline(10000);
    bool listed = false;
    while (!listed && !deadline.hasExpired()) {
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
        while (m_process.canReadLine()) {
            const QString line = QString::fromLocal8Bit(m_process.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("pty: ")))
                m_ptyPath = line.mid(5);
            else if (line.startsWith(QStringLiteral("tcp: ")))
                m_tcpPort = portOf(line);
            else if (line.startsWith(QStringLiteral("udp: ")))
                m_udpPort = portOf(line);
            else if (line.startsWith(QStringLiteral("signs: ")))
                listed = true;
        }
    }
    m_valid = listed && !m_ptyPath.isEmpty() && m_tcpPort && m_udpPort;
    if (!m_valid)
        m_error = QStringLiteral("fakesign did not report its pseudo-terminal and ports");
}

ResponderProcess::~ResponderProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}
