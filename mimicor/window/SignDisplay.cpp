#include "mimicor/window/SignDisplay.h"

namespace mimicor::window {

std::unique_ptr<ReplaceHandshake> SignDisplay::startDisplayEngine(const engine::EngineSetup &setup)
{
    auto engine = std::make_unique<engine::DisplayEngine>(setup);
    engine->start();
    return engine;
}

SignDisplay::SignDisplay(Setup setup)
    : m_setup(std::move(setup)), m_automodes(display::DisplayCapabilities().modeMask),
      m_selection(display::DisplayCapabilities()),
      m_receiver(m_stores, m_selection, this)
{
    if (!m_setup.engines)
        m_setup.engines = startDisplayEngine;
}

SignDisplay::~SignDisplay()
{
    stop();
}

void SignDisplay::start(const display::DisplayProfile &display, int zoom)
{
    stop();
    m_automodes = display::AutomodeList(display.modeMask);
    m_selection = display::GatedSelection(display.capabilities());
    m_receiver.parseStoredFilesAgain();
    m_screen = std::make_unique<screen::SignScreen>(display.x, display.y, zoom);

    engine::EngineSetup setup;
    setup.screen = m_screen.get();
    setup.stores = &m_stores;
    setup.automodes = &m_automodes;
    setup.columns = display.x;
    setup.capabilities = display.capabilities();
    setup.fonts = m_setup.fonts;
    setup.clock = m_setup.clock;
    setup.clock24 = m_setup.clock24;
    setup.screenChanged = m_setup.screenChanged;
    m_engine = m_setup.engines(setup);
}

void SignDisplay::stop()
{
    m_engine.reset();
}

SimulatorReceiver::Result SignDisplay::onCopyData(qint32 kind, QByteArrayView data)
{
    return m_receiver.onCopyData(kind, data);
}

void SignDisplay::requestReset()
{
    if (m_engine)
        m_engine->requestReset();
    m_automodes.restart();
}

void SignDisplay::resumeEngine()
{
    if (m_engine)
        m_engine->resumeEngine();
}

} // namespace mimicor::window
