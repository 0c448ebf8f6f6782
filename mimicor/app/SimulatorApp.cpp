#include "mimicor/app/SimulatorApp.h"

#include "mimicor/fonts/BuiltInFonts.h"
#include "mimicor/window/SimulatorInfo.h"

#include "platform/InstanceKinds.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramLauncher.h"
#include "platform/widgets/WindowActivation.h"

namespace mimicor::app {

namespace {

display::MimicorIni profileOf(const QString &path)
{
    return path.isEmpty() ? display::MimicorIni::inInstallFolder() : display::MimicorIni(path);
}

} // namespace

SimulatorApp::SimulatorApp(Setup setup)
    : m_setup(std::move(setup)), m_ini(profileOf(m_setup.profilePath)),
      m_prompter(m_setup.prompter ? m_setup.prompter : &m_dialogs)
{
}

QStringList SimulatorApp::commandLine(int argc, const char *const *argv)
{
    QStringList parameters;
    for (int i = 1; i < argc; ++i)
        parameters.append(QString::fromLocal8Bit(argv[i]));
    return parameters;
}

SimulatorApp::~SimulatorApp()
{
    // The window goes before the channel it answers.
    m_window.reset();
}

window::LinkSettings SimulatorApp::linkSettings(const display::SimulatorCommandLine &line) const
{
    window::LinkSettings link;
    link.text = QString::fromLatin1(window::SimulatorInfo::LinkText);
    link.address = QString::fromUtf8(platform::ProfileFile(m_ini.path())
                                         .read()
                                         .value(QString::fromLatin1(display::MimicorIni::Settings),
                                                QString::fromLatin1(LinkAddressKey))
                                         .trimmed());
    link.height = line.contains(QStringLiteral("nolink")) ? 0 : window::LinkSettings::Height;
    return link;
}

SimulatorApp::Outcome SimulatorApp::start()
{
    const display::SimulatorCommandLine line = display::SimulatorCommandLine::parse(m_setup.arguments);
    m_plan = display::SimulatorStart::plan(line, m_ini.read());

    const QString name = platform::InstanceChannel::nameForTitle(m_plan.windowClass);
    m_instance = std::make_unique<platform::SingleInstanceClaim>(
        name, QStringLiteral("The running simulator %1 neither answers nor ends.").arg(name));
    switch (m_instance->claimOrBringForward()) {
    case platform::SingleInstanceClaim::Outcome::HandedOver:
        return Outcome::BroughtForward;
    case platform::SingleInstanceClaim::Outcome::Failed:
        m_error = m_instance->errorString();
        return Outcome::Failed;
    case platform::SingleInstanceClaim::Outcome::Instance:
        break;
    }

    window::SignWindowServices services;
    services.ini = &m_ini;
    services.prompter = m_prompter;
    services.clock = &m_clock;
    services.fonts = fonts::LoadBuiltInCharset;
    services.engines = m_setup.engines;
    services.link = linkSettings(line);
    services.fullScreenClient = m_setup.fullScreenClient;
    m_window = std::make_unique<window::SignWindow>(std::move(services), m_plan.clock24);
    m_dialogs.setParent(m_window.get());

    platform::InstanceChannel &channel = *m_instance->channel();
    new platform::WindowActivation(channel, *m_window);
    QObject::connect(&channel, &platform::InstanceChannel::received, m_window.get(),
                     [this](qint32 kind, qint32, qint32, const QByteArray &data, qint32 &reply) {
                         answer(kind, data, reply);
                     });

    if (!m_window->createSignWindow(m_plan.display, m_plan.zoom, m_plan.windowClass)) {
        m_error = QStringLiteral("The sign window could not be made.");
        return Outcome::Failed;
    }
    show();
    return Outcome::Running;
}

void SimulatorApp::answer(qint32 kind, const QByteArray &data, qint32 &reply)
{
    using namespace platform::InstanceKind;
    if (kind == SimulatorReplace || kind == SimulatorAdd || kind == SimulatorReconfigure)
        reply = m_window->onCopyData(kind, data);
}

void SimulatorApp::show()
{
    if (platform::requestedShowState() == platform::ShowState::MinimizedNoActivate) {
        m_window->setAttribute(Qt::WA_ShowWithoutActivating);
        m_window->showMinimized();
    } else {
        m_window->show();
    }
}

} // namespace mimicor::app
