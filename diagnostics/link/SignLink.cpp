#include "diagnostics/link/SignLink.h"
#include "diagnostics/link/DiagnosticsContext.h"

namespace diagnostics {

SignLink::SignLink(DiagnosticsContext &context, QObject *parent)
    : QObject(parent),
      m_context(context),
      m_saxComm1(&context.clock),
      m_timer1(context.clock.createTimer()),
      m_connectTimer(context.clock.createTimer()),
      m_serial(context, *this),
      m_modem(context, *this),
      m_tcpip(context, *this)
{
    connect(m_timer1.get(), &platform::ClockTimer::timeout, this, &SignLink::Timer1_Timer);
    connect(m_connectTimer.get(), &platform::ClockTimer::timeout, this, &SignLink::ConnectTimer_Timer);
}

SignLink::~SignLink() = default;

void SignLink::choose(Option option)
{
    m_chosenOption = option;
    pickTransport();
    emit transportChanged();
}

void SignLink::pickTransport()
{
    switch (m_chosenOption) {
    case Option::Serial:
        m_chosen = m_serialReplacement ? m_serialReplacement : static_cast<Transport *>(&m_serial);
        break;
    case Option::Modem:
        m_chosen = &m_modem;
        break;
    case Option::Tcpip:
        m_chosen = &m_tcpip;
        break;
    }
}

void SignLink::replaceSerialTransport(Transport *transport)
{
    m_serialReplacement = transport;
    pickTransport();
}

void SignLink::changeText(QString &held, const QString &text)
{
    if (held == text)
        return;
    held = text;
    emit statusChanged();
}

void SignLink::setTcpipStatus(const QString &text)
{
    changeText(m_tcpipStatus, text);
}

void SignLink::setStatus(const QString &text)
{
    changeText(m_status, text);
}

void SignLink::setModemStatus(const QString &text)
{
    changeText(m_modemStatus, text);
}

void SignLink::setConnectTcpipCaption(const QString &text)
{
    changeText(m_connectTcpipCaption, text);
}

void SignLink::Timer1_Timer()
{
    m_context.globals.gReplyTimedOut = true;
    m_timer1->stop();
}

void SignLink::ConnectTimer_Timer()
{
    m_context.globals.gConnectTimedOut = true;
}

} // namespace diagnostics
