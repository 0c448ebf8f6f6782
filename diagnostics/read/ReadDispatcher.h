#pragma once

#include "diagnostics/read/ReadDialogControls.h"

namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

// Send of the read dialog: checks that the current tab has a set box, clears the results,
// then runs every read whose box is set in the order of the read table, into `results`.
// After every row but the Ethernet reads at its end a Stop (gCancelFlag) or a port that did
// not open (gComPortError) ends the sequence with the cancel line instead of "Done". Every way out but the missing box gives
// the buttons back and, unless logging is disabled, writes the results to the daily log once.
class ReadDispatcher {
public:
    ReadDispatcher(DiagnosticsContext &context, ReadDialogControls &controls, ResultsBox &results);

    void cmdSend_Click();
    bool isRunning() const { return m_running; }

    // The cancel line; clears gCancelFlag; closes the serial port on Serial/Wireless.
    void ReadCanceled();

private:
    enum class End { Done, Canceled, RelayMissing };
    End walkTable();

    DiagnosticsContext &m_context;
    ReadDialogControls &m_controls;
    ResultsBox &m_results;
    bool m_running = false;
};

} // namespace diagnostics
