#pragma once

#include "tallyhub/log/ErrorLog.h"

#include <QDialog>

class QListWidget;

namespace platform {
class Prompter;
}

namespace tallyhub {
class ResubmitFile;
}

namespace tallyhub::forms {

// "Error Log ": the failed jobs of resubmit.ini, to be resubmitted (also by a double click),
// looked at or deleted. Resubmit closes it.
class ErrorLogDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr char Title[] = "Error Log ";

    ErrorLogDialog(ResubmitFile &file, const ErrorLog::Queueing &queueing, platform::Prompter &prompter,
                   QWidget *parent);

private:
    QList<int> selectedLines() const;
    void showLines();
    void resubmit();
    void details();
    void remove();

    ResubmitFile &m_file;
    ErrorLog::Queueing m_queueing;
    ErrorLog m_log;
    QListWidget *m_list;
};

} // namespace tallyhub::forms
