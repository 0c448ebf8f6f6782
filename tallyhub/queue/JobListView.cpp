#include "tallyhub/queue/JobListView.h"

#include "tallyhub/queue/JobViewContents.h"

namespace tallyhub {

QString portOpenErrorText(int portCode)
{
    const QString name = portCode >= 1 && portCode <= 9 ? portName(portCode) : QString();
    return QStringLiteral("Unable to open port %1.").arg(name);
}

} // namespace tallyhub
