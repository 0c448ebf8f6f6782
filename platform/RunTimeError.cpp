#include "platform/RunTimeError.h"

namespace platform {

RunTimeError::RunTimeError(int number) : RunTimeError(number, descriptionOf(number)) {}

RunTimeError::RunTimeError(int number, QString description) : RunTimeError(number, std::move(description), QString()) {}

RunTimeError::RunTimeError(int number, QString description, QString detail)
    : m_number(number), m_description(std::move(description)), m_detail(std::move(detail)),
      m_what(QByteArray::number(number) + ' ' + m_description.toUtf8()
             + (m_detail.isEmpty() ? QByteArray() : ' ' + m_detail.toUtf8()))
{
}

RunTimeError RunTimeError::about(int number, QString detail)
{
    return RunTimeError(number, descriptionOf(number), std::move(detail));
}

QString RunTimeError::descriptionOf(int number)
{
    switch (number) {
    case InvalidArgument: return QStringLiteral("Invalid procedure call or argument");
    case Overflow: return QStringLiteral("Overflow");
    case OutOfMemory: return QStringLiteral("Out of memory");
    case SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case TypeMismatch: return QStringLiteral("Type mismatch");
    case OutOfStringSpace: return QStringLiteral("Out of string space");
    case FileNotFound: return QStringLiteral("File not found");
    case DeviceIoError: return QStringLiteral("Device I/O error");
    case DiskFull: return QStringLiteral("Disk full");
    case PermissionDenied: return QStringLiteral("Permission denied");
    case PathFileAccess: return QStringLiteral("Path/File access error");
    case PathNotFound: return QStringLiteral("Path not found");
    case InvalidPortNumber: return QStringLiteral("Invalid port number");
    default: return QString();
    }
}

void raise(int number)
{
    throw RunTimeError(number);
}

} // namespace platform
