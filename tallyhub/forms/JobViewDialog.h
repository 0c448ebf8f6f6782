#pragma once

#include "tallyhub/queue/JobViewContents.h"

#include <QDialog>

namespace tallyhub {
class JobQueue;
}

namespace tallyhub::forms {

// The job view: one queued job's site, connection, files and estimated send time. Modeless,
// deleted when it is closed; it shows the job as it was when the window opened.
class JobViewDialog : public QDialog {
    Q_OBJECT
public:
    JobViewDialog(const JobViewContents &contents, QWidget *parent);

    static JobViewDialog *open(const JobQueue &queue, int jobNumber, QWidget *parent);
};

} // namespace tallyhub::forms
