#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace diagnostics {
class DiagnosticsContext;
}

namespace diagnostics::forms {

// Asks for the sign address whose settings the search should look for next. Only its OK
// closes it: gAutoDetectAdrs then holds the address as typed and gAutoDetectAdrsEntered is
// set.
class frmAutoDetectNewAdrs : public QDialog {
    Q_OBJECT
public:
    explicit frmAutoDetectNewAdrs(DiagnosticsContext &context, QWidget *parent = nullptr);

    void reject() override; // no close box: Escape does not close it either

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void cmdOK_Click();

    DiagnosticsContext &m_context;
    bool m_closing = false;

    QLabel *lblQuestion;
    QLineEdit *txtAdrs;
    QPushButton *cmdOK;
};

} // namespace diagnostics::forms
