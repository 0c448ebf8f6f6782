#pragma once

#include "diagnostics/actions/TemperatureReading.h"
#include "diagnostics/link/ResultsBox.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace diagnostics {
class DiagnosticsContext;
}

namespace diagnostics::forms {

class ResultsBoxView;

// "Continuous Read Temperature": reads the internal or external temperature of the selected
// signs at the chosen period until Stop, into its own results box, which goes to the daily
// log when the window closes. While the reading runs, closing the window becomes Stop.
class frmReadInternalTemp : public QDialog {
    Q_OBJECT
public:
    // `selectAddresses` shows the address dialog modally.
    explicit frmReadInternalTemp(DiagnosticsContext &context, QWidget *parent = nullptr,
                                 std::function<void()> selectAddresses = {});

    const ResultsBox &results() const { return m_results; }
    const TemperatureReading &reading() const { return m_reading; }

protected:
    void done(int result) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload();
    void cmdSelectAdrs_Click();
    void cmdStart_Click();
    void cmdStop_Click();
    void cmdExit_Click();
    void showState();

    DiagnosticsContext &m_context;
    std::function<void()> m_selectAddresses;
    ResultsBox m_results;
    TemperatureReading m_reading{m_context, m_results};
    bool m_exiting = false;
    bool m_unloaded = false;

    QRadioButton *optInternalTemp = nullptr;
    QRadioButton *optExternalTemp = nullptr;
    QComboBox *cboHowOften = nullptr;
    ResultsBoxView *rtbITempResults = nullptr;
    QPushButton *cmdSelectAdrs = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdExit = nullptr;
};

} // namespace diagnostics::forms
