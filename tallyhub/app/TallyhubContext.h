#pragma once

#include "tallyhub/engine/JobSendEngine.h"
#include "tallyhub/forms/MainFrame.h"
#include "tallyhub/queue/JobsDocument.h"
#include "tallyhub/queue/SimulatorHandOver.h"
#include "tallyhub/queue/TallyhubState.h"

#include "platform/Clock.h"
#include "platform/InstanceChannel.h"
#include "platform/ProgramLauncher.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/QtPrompter.h"
#include "platform/widgets/WindowActivation.h"

#include <QByteArray>

#include <memory>

namespace tallyhub {

// Everything the running communications manager holds, made once at start-up: the services,
// the run state, the main window, the jobs document and the hand-overs of later starts.
class TallyhubContext {
public:
    // `channel` is the claimed name under which later starts hand over their job lines.
    explicit TallyhubContext(platform::InstanceChannel &channel);
    ~TallyhubContext();

    forms::MainFrame &frame() { return *m_frame; }
    JobsDocument &document() { return *m_document; }
    TallyhubState &state() { return m_state; }

    // Shows the main window as the start asked for: a start from the site manager leaves it
    // minimised and does not take the focus.
    void show();

    // The job handed over by a later start, queued before the answer goes back.
    void takeHandOver(const QByteArray &data);

private:
    platform::SystemClock m_clock;
    platform::ProgramLauncher m_launcher;
    platform::QSettingsStore m_settings;
    platform::QtPrompter m_prompter;
    TallyhubState m_state;
    std::unique_ptr<JobSendEngine> m_engine;
    SimulatorHandOver m_simulator;
    std::unique_ptr<forms::MainFrame> m_frame;
    std::unique_ptr<JobsDocument> m_document;
    std::unique_ptr<platform::WindowActivation> m_activation;
};

} // namespace tallyhub
