#include "venuebook/app/VenuebookContext.h"

#include "venuebook/app/FillInVariableDialogs.h"
#include "venuebook/app/FramePlacement.h"
#include "venuebook/app/MainFrame.h"
#include "venuebook/app/ProgressDialog.h"
#include "venuebook/app/VenuebookTexts.h"
#include "venuebook/document/SiteDeviceUsers.h"
#include "venuebook/document/SiteRecords.h"
#include "venuebook/document/VenuebookDocument.h"

#include "suite/sitestore/SiteStore.h"

#include "platform/Folders.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"
#include "platform/Prompter.h"
#include "platform/widgets/WindowActivation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace venuebook::app {

VenuebookContext::VenuebookContext(VenuebookServices services)
    : m_services(std::move(services)),
      m_profile(suite::profile::VenuebookProfile::inWindowsFolder()),
      m_passwordStore(suite::password::PasswordStore::siteManager()),
      m_password(m_passwordStore, m_services.prompter),
      m_storeVerdict(document::SiteRecords::checkRecord),
      m_deviceUsers(std::make_unique<document::SiteDeviceUsers>(
          document::SiteRecords::databasePath(platform::Folders::installFolder()), platform::FileLock::DefaultWait,
          &m_storeVerdict))
{
}

VenuebookContext::~VenuebookContext()
{
    // The window goes after what lives on it, and must not reach the document meanwhile.
    m_activation.reset();
    if (m_frame)
        m_frame->setDocument(nullptr);
    m_document.reset();
    m_fillIns.reset();
    m_progress.reset();
    m_frame.reset();
}

bool VenuebookContext::start(platform::InstanceChannel *channel)
{
    // From the first moment on, so that a request that comes while the password is asked is
    // turned away as busy instead of being taken and lost.
    if (channel)
        QObject::connect(channel, &platform::InstanceChannel::received, &m_requests,
                         [this](qint32 kind, qint32 first, qint32, const QByteArray &, qint32 &answer) {
                             if (kind == platform::InstanceKind::TransmitRequest)
                                 answer = answerTransmitRequest(first);
                         });
    const platform::ShowState requested = platform::requestedShowState();
    if (requested != platform::ShowState::MinimizedNoActivate && !m_password.pass())
        return false;

    m_frame = std::make_unique<MainFrame>(*this);
    m_progress = std::make_unique<ProgressDialog>(*m_frame);
    m_fillIns = std::make_unique<FillInVariableDialogs>(*m_frame);
    m_document = std::make_unique<document::VenuebookDocument>(document::DocumentServices{
        m_services.prompter, starter(), *m_progress, m_password, *m_fillIns, m_profile, platform::Folders::installFolder(),
        platform::Folders::installFile(QStringLiteral("mimicor.ini")), platform::FileLock::DefaultWait, &m_storeVerdict});
    QObject::connect(m_progress.get(), &ProgressDialog::cancelRequested, m_document.get(),
                     &document::VenuebookDocument::cancelTransmit);
    m_frame->setDocument(m_document.get());
    QObject::connect(m_frame.get(), &MainFrame::restored, m_frame.get(), [this] { askOnRestore(); });

    const QScreen *screen = QGuiApplication::primaryScreen();
    m_frame->showAs(FramePlacement::atStart(m_profile.read().frameWindow(), requested,
                                            screen ? screen->size() : QSize()));

    if (channel)
        m_activation = std::make_unique<platform::WindowActivation>(*channel, *m_frame);
    return true;
}

qint32 VenuebookContext::answerTransmitRequest(qint32 which)
{
    // Without the document there is nothing to transmit with yet: busy.
    return m_document ? m_document->answerTransmitRequest(which) : 1;
}

void VenuebookContext::askOnRestore()
{
    // A restore while the password is asked is the window system catching up with the states
    // the window went through (or the user's own): the dialog that is open answers for it, and
    // only its Cancel sends the window back.
    if (m_password.isGiven() || m_password.isAsking())
        return;
    // Asked once the window has come up, not in the middle of its change of state; a Cancel
    // sends it back to where it was.
    QTimer::singleShot(0, m_frame.get(), [this] {
        if (m_frame->isMinimized() || m_password.isAsking() || m_password.pass())
            return;
        m_frame->showMinimized();
    });
}

void VenuebookContext::tellProfileResult(const suite::profile::ProfileResult &result)
{
    suite::profile::tellProfileResult(m_services.prompter, result, VenuebookTexts::Title);
}

} // namespace venuebook::app
