#include "tickerbox/OwnerCommand.h"

#include <QMetaObject>
#include <QObject>

namespace tickerbox::OwnerCommand {

bool send(QObject *owner, int command)
{
    if (!owner || owner->metaObject()->indexOfMethod("runCommand(int)") < 0)
        return false;
    return QMetaObject::invokeMethod(owner, "runCommand", Qt::DirectConnection, Q_ARG(int, command));
}

} // namespace tickerbox::OwnerCommand
