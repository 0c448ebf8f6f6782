#include "venuebook/job/PictureMessages.h"

#include "platform/Cp1252.h"

#include <iterator>

namespace venuebook::job::PictureMessages {

namespace {

QString filled(const char *text, QByteArrayView path)
{
    return QString::fromLatin1(text).arg(platform::Cp1252::toUnicode(path));
}

struct ConverterText {
    int code;
    const char *text;
};
constexpr ConverterText ConverterTexts[] = {
    {1, "Memory allocation failed.\r\nFile: %1"},
    {2, "Memory access failed.\r\nFile: %1"},
    {16, "Unable to open file.\r\nFile: %1"},
    {17, "Read file failed.\r\nFile: %1"},
    {18, "Create output file failed.\r\nFile: %1"},
    {19, "Write output file failed.\r\nFile: %1"},
    {32, "Create PIC memory object failed.\r\nFile: %1"},
    {33, "Load PIC failed.\r\nFile: %1"},
    {34, "GIF file is empty.\r\nFile: %1"},
    {35, "Create GIF memory object failed.\r\nFile: %1"},
    {36, "Load GIF failed.\r\nFile: %1"},
    {37, "Load animated GIF failed.\r\nFile: %1"},
    {48, "Output memory allocation failed.\r\nFile: %1"},
    {49, "Output container allocation failed.\r\nFile: %1"},
    {64, "Extract frame pixels failed.\r\nFile: %1"},
    {65, "Extract animated frame pixels failed.\r\nFile: %1"},
};

} // namespace

QString cannotOpen(QByteArrayView path)
{
    return filled("The file %1 could not be opened.", path);
}

QString notBitmap(QByteArrayView path)
{
    return filled("The file %1 is not a .bmp or a .gif file.\nOnly .bmp or .gif files are allowed as graphics.", path);
}

QString compressed(QByteArrayView path)
{
    return filled("The file %1 is a compressed .bmp.\nOnly non-compressed .bmp files are supported.", path);
}

QString trueColour(QByteArrayView path)
{
    return filled("The file %1 is a true-color .bmp.\nOnly 2, 16, and 256 color .bmp files are supported prior to "
                  "Tarsel 3.0 protocol.",
                  path);
}

QString unsupportedBitmap(QByteArrayView path)
{
    return filled("The file %1 is an unsupported .bmp format.", path);
}

QString tooManyPictures(QByteArrayView path)
{
    return filled("Maximum number of dots pictures exceeded.\r\nFile: %1", path);
}

QString extendedMemoryRequired(QByteArrayView path)
{
    return filled("Extended memory required for RGB pictures or pictures with more than 255 columns or rows.\r\n"
                  "File: %1",
                  path);
}

ConverterMessage converterFailed(int code, QByteArrayView path)
{
    for (const ConverterText &entry : ConverterTexts) {
        if (entry.code == code)
            return {filled(entry.text, path), true};
    }
    return {QStringLiteral("%1:%2").arg(code).arg(platform::Cp1252::toUnicode(path)), false};
}

} // namespace venuebook::job::PictureMessages
