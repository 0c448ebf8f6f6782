#pragma once

#include "platform/ProfileFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// What "Details of Failed Job" shows of one job of resubmit.ini: a caption and a value each,
// the values exactly as stored (the parity as "Even" or "None").
namespace tallyhub::FailedJobDetails {

struct Field {
    QString caption;
    QByteArray value;
    friend bool operator==(const Field &, const Field &) = default;
};

// The fields of the job whose "Resub" value is `jobNumberText`; every value is empty for an
// empty text (no line was selected).
QList<Field> of(const platform::ProfileFile::Snapshot &file, QByteArrayView jobNumberText);

} // namespace tallyhub::FailedJobDetails
