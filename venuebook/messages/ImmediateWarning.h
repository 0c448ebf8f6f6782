#pragma once

#include "suite/profile/VenuebookReading.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace venuebook::messages {

// The warning a site gets when its messages are scheduled with this start day: nothing
// unless the day is Immediate and the user still wants to see the warning for the site's
// compatibility level. The user answers Yes (keep showing it) or No.
std::optional<QString> immediateWarning(qint32 startDay, int level, const QByteArray &siteName,
                                        const suite::profile::VenuebookReading &settings);

} // namespace venuebook::messages
