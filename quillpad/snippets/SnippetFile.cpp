#include "quillpad/snippets/SnippetFile.h"

#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/WholeFile.h"

#include <QDir>

namespace quillpad::snippets::SnippetFile {

namespace {

QString aboutFile(const QString &path, const QString &why)
{
    return QStringLiteral("%1\r\n%2").arg(QDir::toNativeSeparators(path), why);
}

constexpr qsizetype LongestShortCode = 255;

} // namespace

QString fileName(int number)
{
    return QStringLiteral("snippet.%1").arg(number);
}

QString path(const QString &folder, int number)
{
    return QDir(folder).filePath(fileName(number));
}

Decoding decode(QByteArrayView bytes)
{
    Snippet snippet;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype start = at;
        const quint8 byte = quint8(bytes[at++]);
        if (byte == ShortCode || byte == LongCode) {
            const qsizetype lengthBytes = byte == ShortCode ? 1 : 2;
            if (bytes.size() - at < lengthBytes)
                return {std::nullopt, start};
            qsizetype length = quint8(bytes[at]);
            if (byte == LongCode)
                length |= qsizetype(quint8(bytes[at + 1])) << 8;
            at += lengthBytes;
            if (bytes.size() - at < length)
                return {std::nullopt, start};
            snippet.append(SnippetPiece::picture(bytes.sliced(at, length).toByteArray()));
            at += length;
        } else if (byte == ParagraphBreak) {
            snippet.append(SnippetPiece::paragraphBreak());
        } else {
            snippet.append(SnippetPiece::character(byte));
        }
    }
    return {std::move(snippet), -1};
}

QByteArray encode(const Snippet &snippet)
{
    QByteArray bytes;
    for (const SnippetPiece &piece : snippet) {
        switch (piece.kind) {
        case SnippetPiece::Kind::Character:
            bytes += char(piece.byte);
            break;
        case SnippetPiece::Kind::ParagraphBreak:
            bytes += char(ParagraphBreak);
            break;
        case SnippetPiece::Kind::Picture: {
            const qsizetype length = piece.dataString.size();
            if (length <= LongestShortCode) {
                bytes += char(ShortCode);
                bytes += char(length);
            } else {
                bytes += char(LongCode);
                bytes += char(length & 0xFF);
                bytes += char((length >> 8) & 0xFF);
            }
            bytes += piece.dataString;
            break;
        }
        }
    }
    return bytes;
}

Reading read(const QString &path)
{
    QByteArray bytes;
    try {
        bytes = platform::RegularFile::read(path, SizeLimit);
    } catch (const platform::RunTimeError &error) {
        return {std::nullopt, aboutFile(path, error.number() == platform::RunTimeError::OutOfMemory
                                                  ? QStringLiteral("The file is too large to be a snippet.")
                                                  : error.description())};
    }
    Decoding decoding = decode(bytes);
    if (!decoding.snippet)
        return {std::nullopt,
                aboutFile(path, QStringLiteral("The snippet is damaged: the file ends in the middle of a code.\r\n"
                                               "Capture the snippet again to replace it."))};
    return {std::move(decoding.snippet), {}};
}

QString write(const QString &path, const Snippet &snippet)
{
    const QByteArray bytes = encode(snippet);
    if (const QString why = platform::WholeFile::write(path, bytes); !why.isEmpty())
        return aboutFile(path, why);
    return {};
}

} // namespace quillpad::snippets::SnippetFile
