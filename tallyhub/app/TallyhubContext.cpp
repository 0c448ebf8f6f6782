#include "tallyhub/app/TallyhubContext.h"

#include "tallyhub/app/JobLineArguments.h"
#include "tallyhub/forms/MainView.h"

#include "platform/Folders.h"
#include "platform/InstanceKinds.h"
#include "suite/profile/VenuebookProfile.h"

namespace tallyhub {

TallyhubContext::TallyhubContext(platform::InstanceChannel &channel)
    : m_simulator(m_launcher, m_clock, m_prompter)
{
    m_frame = std::make_unique<forms::MainFrame>(m_state, m_settings, m_prompter, platform::Folders::programFolder());
    m_prompter.setParent(m_frame.get());
    m_engine = std::make_unique<JobSendEngine>(
        m_state, JobSendEngine::Services{m_clock, m_prompter, m_launcher, m_settings, platform::Folders::installFolder()});
    m_document = std::make_unique<JobsDocument>(
        m_frame->view(), *m_engine, m_state,
        [] { return suite::profile::VenuebookProfile::inWindowsFolder().read(); },
        platform::Folders::installFolder(), m_simulator);
    m_frame->setDocument(m_document.get());
    m_engine->attach(*m_document, m_frame->view(), m_frame->view());
    // Before the first job of this run is queued.
    m_engine->recordInterruptedJobs();
    m_activation = std::make_unique<platform::WindowActivation>(channel, *m_frame);
    QObject::connect(&channel, &platform::InstanceChannel::received, m_frame.get(),
                     [this](qint32 kind, qint32, qint32, const QByteArray &data, qint32 &answer) {
                         if (kind != platform::InstanceKind::JobHandOver)
                             return;
                         takeHandOver(data);
                         answer = 1;
                     });
}

TallyhubContext::~TallyhubContext()
{
    // The window outlives the document: it must not run a command on it meanwhile.
    m_frame->setDocument(nullptr);
}

void TallyhubContext::show()
{
    if (platform::requestedShowState() == platform::ShowState::MinimizedNoActivate) {
        m_frame->setAttribute(Qt::WA_ShowWithoutActivating);
        m_frame->showMinimized();
    } else {
        m_frame->show();
    }
}

void TallyhubContext::takeHandOver(const QByteArray &data)
{
    m_document->QueueJobFromCommandLine(handedOverLine(data));
}

} // namespace tallyhub
