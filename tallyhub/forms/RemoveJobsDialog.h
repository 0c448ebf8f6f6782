#pragma once

#include <QDialog>

#include <functional>

namespace tallyhub::forms {

// "Remove Jobs": a modeless confirmation with Yes and No, deleted when it is closed. Yes runs
// the owner's removal, No its refusal; closing it otherwise runs neither.
class RemoveJobsDialog : public QDialog {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    RemoveJobsDialog(const QString &text, Action onYes, Action onNo, QWidget *parent);

    static RemoveJobsDialog *open(const QString &text, Action onYes, Action onNo, QWidget *parent);

private:
    void answer(const Action &action);

    Action m_onYes;
    Action m_onNo;
};

} // namespace tallyhub::forms
