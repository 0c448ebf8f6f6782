#include "quillpad/edit/CodePictureFormat.h"

namespace quillpad::edit {

namespace {

enum Property {
    DataStringProperty = QTextFormat::UserProperty + 1,
    PictureByteProperty,
    RawByteProperty,
    ContinuesParagraphProperty, // on a block: its line does not end its paragraph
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
