#include "quillpad/transmit/TransmissionHandOver.h"

#include "quillpad/document/MessageDocument.h"

#include "platform/Clock.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"
#include "platform/ProgramLauncher.h"
#include "platform/Prompter.h"

#include <QDir>

namespace quillpad::transmit {

namespace {

// The channel answers kind 0 itself: it only tells whether a copy listens.
constexpr qint32 Probe = 0;
constexpr int PollMs = 100;
constexpr int ProbeTimeoutMs = 1000;
// The site manager answers before it starts the transmission, so this only ends a wait on a
// site manager that hangs.
constexpr int AnswerTimeoutMs = 10000;

const QString NotTransmitted = QStringLiteral("Your message was not transmitted.");
const QString Busy = QStringLiteral("Your message was not transmitted.  The Venuebook is currently busy.");

QString siteManagerName()
{
    return QString::fromLatin1(TransmissionHandOver::SiteManagerName);
}

} // namespace

TransmissionHandOver::TransmissionHandOver(Services services) : m_services(std::move(services)) {}

TransmissionHandOver::MessageCopy TransmissionHandOver::copyOf(document::MessageDocument &document,
                                                               const suite::message::Message &message)
{
    return [&document, &message](const QString &path) {
        return document.saveCopy(path, message) ? QString() : document.errorString();
    };
}

QString TransmissionHandOver::transmitFile() const
{
    return QDir(m_services.installFolder).filePath(QString::fromLatin1(FileName));
}

TransmissionHandOver::Outcome TransmissionHandOver::submitMessageForTransmission(Which which,
                                                                                 const MessageCopy &writeCopy)
{
    // An old or missing file must never be transmitted in place of this message.
    if (const QString why = writeCopy(transmitFile()); !why.isEmpty()) {
        tell(QStringLiteral("%1\r\n%2").arg(why, NotTransmitted));
        return Outcome::NotSaved;
    }
    if (!siteManagerIsThere()) {
        if (const Outcome started = startSiteManager(); started != Outcome::Taken)
            return started;
    }
    const std::optional<qint32> answer = platform::InstanceChannel::send(
        siteManagerName(), platform::InstanceKind::TransmitRequest, which, 0, {}, AnswerTimeoutMs);
    if (!answer) {
        tell(QStringLiteral("%1  The Venuebook did not answer.").arg(NotTransmitted));
        return Outcome::NoAnswer;
    }
    if (*answer != 0) {
        tell(Busy);
        return Outcome::Busy;
    }
    return Outcome::Taken;
}

bool TransmissionHandOver::siteManagerIsThere() const
{
    return platform::InstanceChannel::send(siteManagerName(), Probe, 0, 0, {}, ProbeTimeoutMs).has_value();
}

// Taken once the started site manager answers.
TransmissionHandOver::Outcome TransmissionHandOver::startSiteManager()
{
    const platform::StartResult started = m_services.starter.start(
        QString::fromLatin1(SiteManagerProgram), {}, platform::ShowState::MinimizedNoActivate);
    if (!started.started) {
        tell(QStringLiteral("%1  The Venuebook could not be started.\r\n%2").arg(NotTransmitted, started.error));
        return Outcome::NotStarted;
    }
    const qint64 until = m_services.clock.elapsedMs() + StartWaitMs;
    while (m_services.clock.elapsedMs() < until) {
        // The user's clicks wait until the hand-over is done: no second one starts inside it.
        platform::pumpEventsFor(m_services.clock, PollMs, platform::UserInput::HeldBack);
        if (siteManagerIsThere())
            return Outcome::Taken;
    }
    tell(QStringLiteral("%1  The Venuebook did not start within %2 seconds.").arg(NotTransmitted).arg(StartWaitMs / 1000));
    return Outcome::NotAppeared;
}

void TransmissionHandOver::tell(const QString &text)
{
    m_services.prompter.message(text, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation,
                                m_services.title);
}

} // namespace quillpad::transmit
