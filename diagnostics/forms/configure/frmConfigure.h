#pragma once

#include "diagnostics/forms/configure/ConfigureSelections.h"
#include "diagnostics/forms/configure/ConfigureWidgets.h"
#include "diagnostics/forms/widgets/ActionWindow.h"

#include "diagnostics/configure/ConfigureControls.h"
#include "diagnostics/link/ResultsBox.h"

#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace diagnostics::forms {

class ResultsBoxView;

// "Configure Sign": the configure commands as options on six tabs, of which the technician
// chooses one and fills in its frame; Send runs it over the selected addresses (or the sign
// its frame names), and every step goes into the window's status box, which Close appends to
// the daily log. While a command runs, closing the window is turned into Stop, so the window
// never goes away under a running command.
class frmConfigure : public ActionWindow, private ConfigureControls {
    Q_OBJECT
public:
    // `selectAddresses` shows the address dialog modally with no request pending.
    explicit frmConfigure(DiagnosticsContext &context, QWidget *parent = nullptr,
                          std::function<void()> selectAddresses = {});

    const ResultsBox &statusBox() const { return m_status; }

private:
    void buildControls();
    void Form_Load();
    void cmdSelectAddress_Click();
    void cmdSend_Click();
    void cmdStop_Click();
    void cmdClose_Click();
    void UpdateFile();
    bool ReadInIniFile(int index);

    // ConfigureControls
    bool isSelected(const QString &option) const override;
    bool isChecked(const QString &box) const override;
    QString text(const QString &control) const override;
    int chosenEntry(const QString &list) const override;
    void focus(const QString &control) override;
    ResultsBox &status() override { return m_status; }
    void setStatusLabel(const QString &text) override;
    void setStopEnabled(bool enabled) override;
    void setBusyPointer(bool busy) override;
    void setSendAndCloseEnabled(bool enabled) override;
    void setSelectAddressEnabled(bool enabled) override;

    std::function<void()> m_selectAddresses;
    ResultsBox m_status;
    ConfigureWidgets m_widgets;
    ConfigureSelections m_selections;

    QTabWidget *SSTab1 = nullptr;
    ResultsBoxView *rtbStatus = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *cmdSelectAddress = nullptr;
    QPushButton *cmdSend = nullptr;
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdClose = nullptr;
};

} // namespace diagnostics::forms
