#pragma once

#include "tallyhub/log/FailedJobDetails.h"

#include <QDialog>

namespace tallyhub::forms {

// "Details of Failed Job": the settings one failed job was queued with, and OK.
class FailedJobDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr char Title[] = "Details of Failed Job";

    FailedJobDialog(const QList<FailedJobDetails::Field> &fields, QWidget *parent);
};

} // namespace tallyhub::forms
