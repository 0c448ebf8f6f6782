#include "suite/message/MswFile.h"

namespace suite::message {

QString describe(MswError error)
{
    switch (error) {
    case MswError::None:
        return {};
    case MswError::UnexpectedFormat:
        return QStringLiteral("Unexpected file format.");
    case MswError::Truncated:
        return QStringLiteral("The message file ends before all of its parts.");
    case MswError::BadFormatIndex:
        return QStringLiteral("The message file refers to a code it does not contain.");
    case MswError::TooManyPictures:
        return QStringLiteral("The message holds more than %1 different codes.").arg(MaxPictureEntries);
    case MswError::DataStringTooLong:
        return QStringLiteral("A code of the message is longer than %1 characters or holds a zero byte.")
            .arg(MaxDataStringLength);
    case MswError::UnwritableText:
        return QStringLiteral("A line of the message holds characters that a message file cannot keep.");
    }
    return {};
}

} // namespace suite::message
