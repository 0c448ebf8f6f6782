#include "quillpad/document/MessageDocument.h"

#include "quillpad/document/MessageFile.h"

#include <QFileInfo>

namespace quillpad::document {

MessageDocument MessageDocument::untitled(int number)
{
    MessageDocument document;
    document.m_untitledNumber = number;
    document.m_opened.tabWidth = DefaultTabWidth;
    // A new message holds one empty paragraph, as the control starts out; only a file can hold
    // no line at all.
    document.m_opened.lines = {suite::message::MessageLine{}};
    return document;
}

DocumentOpening MessageDocument::open(const QString &path)
{
    MessageFile::Reading reading = MessageFile::read(path);
    if (!reading.message)
        return {std::nullopt, reading.error, reading.formatError == suite::message::MswError::UnexpectedFormat};
    MessageDocument document;
    document.m_path = QFileInfo(path).absoluteFilePath();
    document.m_opened = std::move(*reading.message);
    // A file's tab width outside the range the editor takes opens with the default.
    const int tabWidth = document.m_opened.tabWidth;
    document.m_tabWidth = tabWidth >= MinTabWidth && tabWidth <= MaxTabWidth ? tabWidth : DefaultTabWidth;
    return {std::move(document), {}, false};
}

QString MessageDocument::title() const
{
    if (isUntitled())
        return QString::fromLatin1(UntitledName) + QString::number(m_untitledNumber);
    return QFileInfo(m_path).fileName();
}

bool MessageDocument::setTabWidth(int spaces)
{
    if (spaces < MinTabWidth || spaces > MaxTabWidth || spaces == m_tabWidth)
        return false;
    m_tabWidth = spaces;
    m_modified = true;
    return true;
}

bool MessageDocument::write(const QString &path, suite::message::Message message)
{
    message.tabWidth = quint16(m_tabWidth);
    m_error = MessageFile::write(path, message);
    return m_error.isEmpty();
}

bool MessageDocument::saveAs(const QString &path, suite::message::Message message)
{
    if (!write(path, std::move(message)))
        return false;
    m_path = QFileInfo(path).absoluteFilePath();
    m_modified = false;
    return true;
}

bool MessageDocument::saveCopy(const QString &path, suite::message::Message message)
{
    return write(path, std::move(message));
}

} // namespace quillpad::document
