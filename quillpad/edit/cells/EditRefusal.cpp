#include "quillpad/edit/cells/EditRefusal.h"

#include "suite/message/MessageModel.h"

namespace quillpad::edit {

EditRefusal dataStringRefusal(QByteArrayView dataString)
{
    if (dataString.size() > suite::message::MaxDataStringLength)
        return EditRefusal::DataStringTooLong;
    if (dataString.isEmpty() || dataString.contains('\0'))
        return EditRefusal::BadDataString;
    return EditRefusal::None;
}

QString describe(EditRefusal refusal)
{
    switch (refusal) {
    case EditRefusal::None:
        return {};
    case EditRefusal::DataStringTooLong:
        return QStringLiteral("The code is too long: a code picture holds at most 263 characters.");
    case EditRefusal::BadDataString:
        return QStringLiteral("The code is empty or holds a character a code picture cannot carry.");
    case EditRefusal::TooManyPictures:
        return QStringLiteral("The message already holds 254 different code pictures, as many as a message "
                              "file can store. Reuse a code already in the message or remove one first.");
    case EditRefusal::ParagraphMark:
        return QStringLiteral("The character \u00B6 marks the end of a paragraph and cannot be typed or pasted. "
                              "Press Enter to start a new paragraph.");
    }
    return {};
}

} // namespace quillpad::edit
