#pragma once

#include <QByteArrayView>
#include <QString>

namespace quillpad::edit {

// Why the text control did not make an edit; the edit changed nothing.
enum class EditRefusal {
    None,
    DataStringTooLong, // a code picture's data string longer than 263 bytes
    BadDataString,     // an empty data string, or one holding a NUL
    TooManyPictures,   // a 255th distinct code picture: a message file holds at most 254
    ParagraphMark,     // typed or pasted text holding the paragraph mark 0xB6
};

// Whether a code picture may carry the data string; None when it may.
EditRefusal dataStringRefusal(QByteArrayView dataString);

// What to tell the user.
QString describe(EditRefusal refusal);

} // namespace quillpad::edit
