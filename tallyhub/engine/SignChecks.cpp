#include "tallyhub/engine/SignChecks.h"

#include "tallyhub/log/LogTexts.h"
#include "tallyhub/log/TransmissionLog.h"

#include <QFile>

namespace tallyhub {

bool UncheckedSignChecks::checkSignErrors(const JobEntry &entry, const QByteArray &, bool logEnabled, SignChannel &)
{
    m_log.WriteLogText(LogTexts::fileStatus(QFile::encodeName(entry.fileName), entry.fileSize, NotChecked),
                       logEnabled);
    return false;
}

} // namespace tallyhub
