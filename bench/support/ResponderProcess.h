#pragma once

#include <QProcess>
#include <QString>

// The fake sign network in a process of its own (the fakesign program), quiet, with the
// pseudo-terminal and the loopback ports it reports when it starts, and `signs` signs on the
// line from address 01 on.
class ResponderProcess {
public:
    explicit ResponderProcess(int signs = 3);
    ~ResponderProcess();
    ResponderProcess(const ResponderProcess &) = delete;
    ResponderProcess &operator=(const ResponderProcess &) = delete;

    // It runs and reported all three ways in; otherwise error() says why not.
    bool isValid() const { return m_valid; }
    const QString &error() const { return m_error; }

    const QString &ptyPath() const { return m_ptyPath; }
    quint16 tcpPort() const { return m_tcpPort; }
    quint16 udpPort() const { return m_udpPort; }

private:
    QProcess m_process;
    bool m_valid = false;
    QString m_error;
    QString m_ptyPath;
    quint16 m_tcpPort = 0;
    quint16 m_udpPort = 0;
};
