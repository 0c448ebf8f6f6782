#pragma once

#include "venuebook/job/JobState.h"

#include <QByteArray>

namespace venuebook::job {

// The words around the fill-in variable at `position` of the message being written, as the
// fill-in dialog shows them: up to ten words before and ten after the variable's name. Code
// positions are left out; a line end reads as a blank, and a paragraph mark's line end as CR LF.
QByteArray fillInContext(const JobState &job, qsizetype position, const QByteArray &name);

} // namespace venuebook::job
