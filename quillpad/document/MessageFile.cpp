#include "quillpad/document/MessageFile.h"

#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/WholeFile.h"

#include <QDir>

namespace quillpad::document::MessageFile {

namespace {

QString aboutFile(const QString &path, const QString &why)
{
    return QStringLiteral("%1\r\n%2").arg(QDir::toNativeSeparators(path), why);
}

} // namespace

Reading read(const QString &path)
{
    QByteArray bytes;
    try {
        bytes = platform::RegularFile::read(path, SizeLimit);
    } catch (const platform::RunTimeError &error) {
        return {std::nullopt, suite::message::MswError::None,
                aboutFile(path, error.number() == platform::RunTimeError::OutOfMemory
                                    ? QStringLiteral("The file is too large to be a message.")
                                    : error.description())};
    }
    suite::message::MessageRead reading = suite::message::readMessage(bytes);
    if (!reading.message) {
        // The plain "not a message file" box names no file, as the editor always showed it.
        const QString why = suite::message::describe(reading.error);
        return {std::nullopt, reading.error,
                reading.error == suite::message::MswError::UnexpectedFormat ? why : aboutFile(path, why)};
    }
    return {std::move(reading.message), suite::message::MswError::None, {}};
}

QString write(const QString &path, const suite::message::Message &message)
{
    const suite::message::MessageWrite written = suite::message::writeMessage(message);
    if (written.error != suite::message::MswError::None)
        return aboutFile(path, suite::message::describe(written.error));
    if (const QString why = platform::WholeFile::write(path, written.bytes); !why.isEmpty())
        return aboutFile(path, why);
    return {};
}

} // namespace quillpad::document::MessageFile
