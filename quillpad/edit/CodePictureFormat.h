#pragma once

#include <QByteArray>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <optional>

// How the text control's document holds a message: a code picture is the object replacement
// character U+FFFC in a format of the code-picture object type that carries the data string;
// a line is a block, whose format says when the line does not end its paragraph.
namespace quillpad::edit {

inline constexpr int CodePictureObjectType = QTextFormat::UserObject + 1;

QTextCharFormat plainFormat();

QTextCharFormat pictureFormat(const QByteArray &dataString, quint8 byte);
bool isPicture(const QTextFormat &format);
QByteArray pictureDataString(const QTextFormat &format);
quint8 pictureByte(const QTextFormat &format); // the byte the file's text holds at the picture

// The line breaks CR and LF cannot stand in a block's text, so a line's own CR or LF byte
// is shown as U+FFFD in a format that keeps the byte.
bool needsRawByte(quint8 byte);
QTextCharFormat rawByteFormat(quint8 byte);
std::optional<quint8> rawByte(const QTextFormat &format);

// A plain character of the file's format entry `entry` that holds no picture (0: entry 0).
QTextCharFormat withFormatEntry(QTextCharFormat format, quint8 entry);
quint8 formatEntry(const QTextFormat &format);

// A message without lines is one empty block in this format, while it stays so.
QTextBlockFormat noLineFormat();
bool standsForNoLine(const QTextBlock &block);

bool endsParagraph(const QTextBlockFormat &format);
QTextBlockFormat withEndsParagraph(QTextBlockFormat format, bool ends);

} // namespace quillpad::edit
