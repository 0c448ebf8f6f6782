#include "dockrail/forms/DockrailContext.h"

#include "platform/InstanceChannel.h"
#include "platform/ProgramLauncher.h"
#include "platform/widgets/WindowActivation.h"

namespace dockrail::forms {

DockrailContext::DockrailContext(BarServices services) : m_services(std::move(services)) {}

DockrailContext::~DockrailContext()
{
    // The bar goes before the channel it answers.
    m_bar.reset();
}

QString DockrailContext::instanceName()
{
    return platform::InstanceChannel::nameForTitle(QLatin1String(frmDockrail::Caption));
}

DockrailContext::Outcome DockrailContext::start()
{
    m_instance = std::make_unique<platform::SingleInstanceClaim>(
        instanceName(), QStringLiteral("The running launcher bar neither answers nor ends."));
    switch (m_instance->claimOrBringForward()) {
    case platform::SingleInstanceClaim::Outcome::HandedOver:
        return Outcome::BroughtForward;
    case platform::SingleInstanceClaim::Outcome::Failed:
        m_error = m_instance->errorString();
        return Outcome::Failed;
    case platform::SingleInstanceClaim::Outcome::Instance:
        break;
    }

    m_bar = std::make_unique<frmDockrail>(m_services);
    new platform::WindowActivation(*m_instance->channel(), *m_bar);
    m_bar->Form_Load();
    if (platform::requestedShowState() == platform::ShowState::MinimizedNoActivate) {
        m_bar->setAttribute(Qt::WA_ShowWithoutActivating);
        m_bar->showMinimized();
    } else {
        m_bar->show();
    }
    return Outcome::Running;
}

} // namespace dockrail::forms
