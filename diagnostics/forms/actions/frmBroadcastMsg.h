#pragma once

#include "diagnostics/actions/BroadcastMessage.h"

#include "diagnostics/forms/widgets/ActionWindow.h"
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class ClockTimer;
}

namespace diagnostics::forms {

// "Broadcast Message": sends a line of text to all signs, to each selected address, or in
// timed passes over the selected addresses. While a send runs, Send, Select Address and Exit
// are disabled and closing the window stops the send instead.
class frmBroadcastMsg : public ActionWindow {
    Q_OBJECT
public:
    // `selectAddresses` shows the address dialog modally (Select Address).
    explicit frmBroadcastMsg(DiagnosticsContext &context, QWidget *parent = nullptr,
                             std::function<void()> selectAddresses = {});

    bool isSending() const { return isRunning(); }
    // The timer of the pause between the passes of a continuous transmission.
    platform::ClockTimer &Timer1() { return m_broadcast.Timer1(); }

private:
    void buildLayout();
    void Form_Load();
    void optSendMsgtoAll_Click();
    void optSendtoSelectAdrs_Click();
    void optContinuousTransmit_Click();
    void enableTransmissionSettings(bool enabled);
    void cmdSelectAdrs_Click();
    void cmdSend_Click();
    void cmdStop_Click();
    // The checks of a continuous transmission; false (after the box) when a field needs correcting.
    bool continuousSettingsAreComplete();
    void sendChosen();
    void saveSettings();
    void setSending(bool sending);
    void setSelectAdrsEnabled(bool enabled);

    BroadcastMessage m_broadcast;
    std::function<void()> m_selectAddresses;
    QString mAllSignsMsg;
    QString mSelectAdrsMsg;
    QString mContinuousMsg;
    bool m_selectAdrsEnabled = true;

    QRadioButton *optSendMsgtoAll = nullptr;
    QRadioButton *optSendtoSelectAdrs = nullptr;
    QRadioButton *optContinuousTransmit = nullptr;
    QGroupBox *fraMsgtoSend = nullptr;
    QLineEdit *txtMsgtoSend = nullptr;
    QGroupBox *fraTransmissionSettings = nullptr;
    QLabel *lblTimeBtwnPkts = nullptr;
    QLineEdit *txtSecondsBtwnPkts = nullptr;
    QLabel *lblNumbofPackets = nullptr;
    QLineEdit *txtNumbofPackets = nullptr;
    QPushButton *cmdSelectAdrs = nullptr;
    QPushButton *cmdSend = nullptr;
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdExit = nullptr;
};

} // namespace diagnostics::forms
