#pragma once

#include <QDialog>

namespace diagnostics {
class DiagnosticsContext;
}

namespace diagnostics::forms {

// Stands in for an action window that this version does not have yet: it keeps the contract
// of every action window (flags cleared when it opens, no request left pending and the main
// window's buttons re-enabled when it closes) and says in the results that the action is
// not available.
class PendingActionWindow : public QDialog {
    Q_OBJECT
public:
    PendingActionWindow(DiagnosticsContext &context, const QString &formName, const QString &caption,
                        QWidget *parent = nullptr);

protected:
    void done(int result) override;

private:
    DiagnosticsContext &m_context;
};

} // namespace diagnostics::forms
