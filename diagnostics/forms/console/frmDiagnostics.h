#pragma once

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultsBox.h"

#include <QFont>
#include <QDialog>
#include <QWidget>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace diagnostics::forms {

class ResultsBoxView;

// The main window: the transport choice and link status, one button per action, the results
// box of every action, the logging switch, Cancel, View Log and Exit. It shows the link of
// the context it is given and lends the context its results box and its buttons while it
// lives. While a run is going it does not close: a close asks the run to stop, and the
// window closes once the run has ended.
class frmDiagnostics : public QWidget, public MainButtons {
    Q_OBJECT
public:
    explicit frmDiagnostics(DiagnosticsContext &context, QWidget *parent = nullptr);
    ~frmDiagnostics() override;

    SignLink &link() { return m_link; }
    ResultsBox &results() { return m_results; }

    // The start-up steps after the single-instance check.
    void Form_Load();

    bool LoadCommSettings();
    void SetDefaultHandshaking();
    void DisableMainButtons(bool keepCancel = false) override;
    void EnableMainButtons() override;

    static QString versionCaption();
    static QFont windowFont();

    // Opens a window modally; tests replace it to look at the window instead of running it.
    using WindowRunner = std::function<void(QDialog &)>;
    void setWindowRunner(WindowRunner runner) { m_runWindow = std::move(runner); }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Action {
        Beep, ClearMemory, ResetSign, DetermineModel, BroadcastMsg, NetworkQuery, ReadSignInfo,
        Configure, ReadTemp, LampTest, ManualCmds, ConfigureModem
    };

    void buildControls();
    QPushButton *actionButton(const char *name, const QString &caption, int left, int top, int width = 2505,
                              int height = 315);
    void chooseOption(QRadioButton *option);
    void optSerial_Click();
    void optModem_Click();
    void optTCPIP_Click();
    void option_MouseUp(QRadioButton *option);
    void cmdChngSettings_Click();
    void cmdConnectModem_Click();
    void cmdConnectTCPIP_Click();
    void cmdCancel_Click();
    void chkDisableLog_Change();
    void cmdViewLog_Click();
    void runAction(Action action);
    void selectAddresses();
    void openSettingsDialog(QRadioButton *option);
    void openModemSettings();
    void refreshStatus();
    void exitSteps();
    void runWindow(QDialog &window);
    template <typename Window, typename... Arguments>
    void open(Arguments &&...arguments)
    {
        Window window(std::forward<Arguments>(arguments)...);
        runWindow(window);
    }

    DiagnosticsContext &m_context;
    SignLink &m_link;
    ResultsBox m_results;
    WindowRunner m_runWindow;
    bool m_exited = false;
    QString mLogFileName;

    QGroupBox *fraCommunications = nullptr;
    QRadioButton *optSerial = nullptr;
    QRadioButton *optModem = nullptr;
    QRadioButton *optTCPIP = nullptr;
    QPushButton *cmdChngSettings = nullptr;
    QGroupBox *fraActions = nullptr;
    QPushButton *cmdConnectModem = nullptr;
    QPushButton *cmdConnectTCPIP = nullptr;
    QPushButton *cmdReadSignInfo = nullptr;
    QPushButton *cmdConfigure = nullptr;
    QPushButton *cmdBroadcastMsg = nullptr;
    QPushButton *cmdClearMemory = nullptr;
    QPushButton *cmdResetSign = nullptr;
    QPushButton *cmdNetworkQuery = nullptr;
    QPushButton *cmdConfigureModem = nullptr;
    QPushButton *cmdReadTemp = nullptr;
    QPushButton *cmdBeep = nullptr;
    QPushButton *cmdLampTest = nullptr;
    QPushButton *cmdDetermineModel = nullptr;
    QPushButton *cmdManualCmds = nullptr;
    QLabel *lblModemStatus = nullptr;
    QLabel *lblTCPIPStatus = nullptr;
    QGroupBox *fraResults = nullptr;
    ResultsBoxView *rtbResults = nullptr;
    QLabel *lblStatus = nullptr;
    QCheckBox *chkDisableLog = nullptr;
    QPushButton *cmdViewLog = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdExit = nullptr;
};

} // namespace diagnostics::forms
