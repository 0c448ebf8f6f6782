#pragma once

#include <QByteArray>
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace diagnostics {
class DiagnosticsContext;
}

namespace diagnostics::forms {

// "Select Addresses": which signs the next action talks to (All Addresses, or the list of
// selected addresses) and with which sign type code. It edits the context's address
// selection, gNumberOfAdrs and gSignTypeCode directly, so whoever shows it reads them
// afterwards.
//
// OK runs the request the main window left pending (Beep, Clear Memory, Reset or Determine
// Sign Model) with the dialog hidden, between the title line and "Done" in the main window's
// results box, then stores the selection. Cancel, Esc and the title bar's close put the
// choice, the list and the type code back as they were when the dialog was shown. No way
// out leaves a request pending, and while a request runs the dialog does not close.
class frmSelectAddresses : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectAddresses(DiagnosticsContext &context, QWidget *parent = nullptr);

    bool isRunning() const { return m_running; }

    // Esc: as Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    struct Shown {
        bool allAddresses = true;
        QByteArray text;
        qint16 count = 0;
        QByteArray typeCode;
        int typeCodeRow = -1;
    };

    void buildLayout();
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void FillTypeCodeList();
    void cboTypeCode_Click(int row);
    void optAllAddresses_Toggled(bool on);
    void cmdAdd_Click();
    void cmdRemoveLast_Click();
    void cmdRemoveAll_Click();
    void cmdOK_Click();
    void runRequestAndStore();
    void cmdCancel_Click();
    void showSelection();
    void showTypeCodeRow();
    void restoreShown();

    DiagnosticsContext &m_context;
    Shown m_shown;
    bool m_running = false;

    QRadioButton *optAllAddresses = nullptr;
    QRadioButton *optSelectedAdrs = nullptr;
    QGroupBox *fraAdrstoAdd = nullptr;
    QLabel *lblAddress = nullptr;
    QComboBox *cboFirstAdrsDigit = nullptr;
    QComboBox *cboSecondAdrsDigit = nullptr;
    QPushButton *cmdAdd = nullptr;
    QGroupBox *fraAdrsList = nullptr;
    QPlainTextEdit *txtAddresses = nullptr;
    QPushButton *cmdRemoveAll = nullptr;
    QPushButton *cmdRemoveLast = nullptr;
    QGroupBox *fraSignType = nullptr;
    QComboBox *cboTypeCode = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};

} // namespace diagnostics::forms
