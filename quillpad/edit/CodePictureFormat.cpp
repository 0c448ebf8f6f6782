#include "quillpad/edit/CodePictureFormat.h"

#include <QTextBlock>

namespace quillpad::edit {

namespace {

enum Property {
    DataStringProperty = QTextFormat::UserProperty + 1,
    PictureByteProperty,
    RawByteProperty,
    ContinuesParagraphProperty, // on a block: its line does not end its paragraph
    FormatEntryProperty,        // on a plain character: the file's entry without a picture
    NoLineProperty,             // on the one block of a message without lines
};

} // namespace

QTextCharFormat plainFormat()
{
    return {};
}

QTextCharFormat pictureFormat(const QByteArray &dataString, quint8 byte)
{
    QTextCharFormat format;
    format.setObjectType(CodePictureObjectType);
    format.setProperty(DataStringProperty, dataString);
    if (byte != 0x20)
        format.setProperty(PictureByteProperty, int(byte));
    return format;
}

bool isPicture(const QTextFormat &format)
{
    return format.objectType() == CodePictureObjectType && format.hasProperty(DataStringProperty);
}

QByteArray pictureDataString(const QTextFormat &format)
{
    return format.property(DataStringProperty).toByteArray();
}

quint8 pictureByte(const QTextFormat &format)
{
    return format.hasProperty(PictureByteProperty) ? quint8(format.intProperty(PictureByteProperty)) : 0x20;
}

bool needsRawByte(quint8 byte)
{
    return byte == '\r' || byte == '\n';
}

QTextCharFormat rawByteFormat(quint8 byte)
{
    QTextCharFormat format;
    format.setProperty(RawByteProperty, int(byte));
    return format;
}

std::optional<quint8> rawByte(const QTextFormat &format)
{
    if (!format.hasProperty(RawByteProperty))
        return std::nullopt;
    return quint8(format.intProperty(RawByteProperty));
}

QTextCharFormat withFormatEntry(QTextCharFormat format, quint8 entry)
{
    if (entry == 0)
        format.clearProperty(FormatEntryProperty);
    else
        format.setProperty(FormatEntryProperty, int(entry));
    return format;
}

quint8 formatEntry(const QTextFormat &format)
{
    return format.hasProperty(FormatEntryProperty) ? quint8(format.intProperty(FormatEntryProperty)) : 0;
}

QTextBlockFormat noLineFormat()
{
    QTextBlockFormat format;
    format.setProperty(NoLineProperty, true);
    return format;
}

bool standsForNoLine(const QTextBlock &block)
{
    return block.blockFormat().boolProperty(NoLineProperty) && block.length() == 1 && !block.previous().isValid()
        && !block.next().isValid();
}

bool endsParagraph(const QTextBlockFormat &format)
{
    return !format.boolProperty(ContinuesParagraphProperty);
}

QTextBlockFormat withEndsParagraph(QTextBlockFormat format, bool ends)
{
    if (ends)
        format.clearProperty(ContinuesParagraphProperty);
    else
        format.setProperty(ContinuesParagraphProperty, true);
    return format;
}

} // namespace quillpad::edit
