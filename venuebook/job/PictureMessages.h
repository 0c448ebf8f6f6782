#pragma once

#include <QByteArrayView>
#include <QString>

// What the user is told of a picture that is not sent, with the picture's path filled in.
namespace venuebook::job::PictureMessages {

QString cannotOpen(QByteArrayView path);            // the file does not open
QString notBitmap(QByteArrayView path);             // no "BM" at its start
QString compressed(QByteArrayView path);            // a compressed bitmap
QString trueColour(QByteArrayView path);            // 24 bits for a site without full colour
QString unsupportedBitmap(QByteArrayView path);     // any other layout we do not read
QString tooManyPictures(QByteArrayView path);       // the small picture labels are used up
QString extendedMemoryRequired(QByteArrayView path); // too large or RGB for the site's memory

// The converter's failure `code`: its own text when it has one, else "code:path".
struct ConverterMessage {
    QString text;
    bool warning; // with the warning icon; a plain box otherwise
};
ConverterMessage converterFailed(int code, QByteArrayView path);

} // namespace venuebook::job::PictureMessages
