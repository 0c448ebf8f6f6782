#include "diagnostics/read/ReadDispatcher.h"

#include "diagnostics/read/ReadBoxes.h"
#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/ReadTable.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/RunGuard.h"

#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/RunTimeError.h"
#include "platform/SerialControl.h"

namespace diagnostics {

using platform::Prompter;

namespace {

const QString Title = QStringLiteral("Diagnostics");

bool anySet(const ReadDialogControls &controls, const QStringList &boxes)
{
    for (const QString &box : boxes)
        if (controls.isBoxSet(box))
            return true;
    return false;
}

} // namespace

ReadDispatcher::ReadDispatcher(DiagnosticsContext &context, ReadDialogControls &controls, ResultsBox &results)
    : m_context(context), m_controls(controls), m_results(results)
{
}

void ReadDispatcher::cmdSend_Click()
{
    if (m_running)
        return;
    m_context.globals.gCancelFlag = false;
    m_context.globals.gComPortError = false;

    if (!anySet(m_controls, ReadTabBoxes(m_controls.currentTab()))) {
        m_context.prompter.message(QStringLiteral("You must select a read command."), Prompter::Buttons::Ok,
                                   Prompter::Icon::Information, Title);
        return;
    }

    // Every way out from here gives the buttons back and writes the one log entry.
    RunGuard run(m_context, {.running = &m_running});
    run.atEnd([this] { m_controls.setRunButtonsEnabled(true); });
    run.logAtEnd(m_results);
    try {
        if (m_context.mainResults)
            m_context.mainResults->clear();
        m_controls.setRunButtonsEnabled(false);
        m_results.clear();
        platform::pumpPendingEvents();

        if (m_context.link.optTCPIP())
            m_context.link.MakeTcpipConnection();

        if (walkTable() == End::Done) {
            m_results.append("\r\nDone\r\n");
            m_results.moveCaretToEnd();
        }
    } catch (const platform::RunTimeError &error) {
        try {
            ShowErrorBox(m_context.prompter, error, {QStringLiteral("frmRead"), QStringLiteral("cmdSend_Click")}, true);
        } catch (const platform::RunTimeError &) {
        }
        m_results.append("Error occurred while processing Send Click.");
        m_results.moveCaretToEnd();
    }
}

ReadDispatcher::End ReadDispatcher::walkTable()
{
    for (const ReadTableRow &row : ReadTable()) {
        if (anySet(m_controls, row.boxes)) {
            bool runs = true;
            if (row.gate == ReadGate::MemoryDumpQuestion) {
                runs = m_context.prompter.message(
                           QStringLiteral("The Memory Dump command may take a few minutes to be processed.  "
                                          "Do you wish to continue?"),
                           Prompter::Buttons::YesNo, Prompter::Icon::None, Title)
                    == Prompter::Answer::Yes;
            }
            for (const RelayCombo &combo : RelayCombos(row.gate)) {
                if (m_controls.comboText(combo.name).isEmpty()) {
                    m_context.prompter.message(combo.message, Prompter::Buttons::Ok, Prompter::Icon::Information,
                                               Title);
                    m_controls.focusCombo(combo.name);
                    return End::RelayMissing;
                }
            }
            if (runs) {
                ReadReportCycle cycle(m_context, row.read(), m_results, &m_controls);
                cycle.run();
            }
        }
        // After every row but the Ethernet ones, so that a Stop during any other read ends the
        // sequence without "Done".
        if (row.stopTestAfter && (m_context.globals.gCancelFlag || m_context.globals.gComPortError)) {
            ReadCanceled();
            return End::Canceled;
        }
    }
    return End::Done;
}

void ReadDispatcher::ReadCanceled()
{
    m_results.append("\r\nRead Information Commands Canceled\r\n");
    m_results.moveCaretToEnd();
    m_context.globals.gCancelFlag = false;
    if (SignLink &link = m_context.link; link.optSerial() && link.SaxComm1().portOpen())
        link.SaxComm1().setPortOpen(false);
    m_controls.setRunButtonsEnabled(true);
}

} // namespace diagnostics
