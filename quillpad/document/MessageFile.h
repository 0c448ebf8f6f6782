#pragma once

#include "suite/message/MessageModel.h"
#include "suite/message/MswFile.h"

#include <QString>

#include <optional>

// A .msw message file on disk: read whole through the codec, written whole (a temporary file
// in the same folder, then a rename), so that a failed write leaves the old file as it was.
namespace quillpad::document::MessageFile {

// The largest message file read.
inline constexpr qint64 SizeLimit = 64 * 1024 * 1024;

struct Reading {
    std::optional<suite::message::Message> message;
    suite::message::MswError formatError = suite::message::MswError::None; // None for a file error
    QString error; // why there is no message, for the user; empty when read
};

Reading read(const QString &path);

// Empty when written; otherwise why not, for the user, and the file at `path` is as it was.
QString write(const QString &path, const suite::message::Message &message);

} // namespace quillpad::document::MessageFile
