#pragma once

#include "diagnostics/link/CustomCommandsFile.h"
#include "diagnostics/link/ResultsBox.h"

#include "diagnostics/forms/widgets/ActionWindow.h"

#include <array>

class QButtonGroup;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace diagnostics {
class DiagnosticsContext;
}

namespace diagnostics::forms {

class ResultsBoxView;

// "Send Custom Commands": sends a typed command, or one of the ten of CustomCommands.ini, over
// the chosen link and shows what came back. While a send runs, closing the window stops the
// send instead.
class frmCustomCommands : public ActionWindow {
    Q_OBJECT
public:
    explicit frmCustomCommands(DiagnosticsContext &context, QWidget *parent = nullptr);

    // Fills IniFileCommands from CustomCommands.ini, with a box when the file is missing or short.
    void ReadInIniFile();
    // Appends the results box to the daily log.
    void UpdateFile();

    const ResultsBox &results() const { return m_results; }
    bool isSending() const { return isRunning(); }

protected:

private:
    void buildLayout();
    void load();
    void loadCommands();
    void cmdSend_Click();
    void cmdStop_Click();
    void cmdRefresh_Click();
    void cmdOpenIni_Click();
    void cmdClose_Click();
    QByteArray selectedIniCommand() const;
    void endSend();

    ResultsBox m_results;
    std::array<QByteArray, CustomCommands::Count> IniFileCommands;

    QRadioButton *optOwnCommand = nullptr;
    QPlainTextEdit *txtOwnCommand = nullptr;
    std::array<QRadioButton *, CustomCommands::Count> optIniFileCommand{};
    QButtonGroup *m_options = nullptr;
    ResultsBoxView *rtbResults = nullptr;
    QPushButton *cmdOpenIni = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QPushButton *cmdSend = nullptr;
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdClose = nullptr;
};

} // namespace diagnostics::forms
