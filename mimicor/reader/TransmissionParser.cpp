#include "mimicor/reader/TransmissionParser.h"

#include "mimicor/reader/DotsPicture.h"
#include "mimicor/reader/ProtocolByteReader.h"
#include "mimicor/reader/SignStores.h"
#include "mimicor/reader/TextFileParser.h"
#include "mimicor/reader/TextParseState.h"

#include "protocol/CommandCode.h"
#include "protocol/ControlBytes.h"

#include <QByteArray>

#include <optional>

namespace mimicor {

namespace {

struct ReceivedFile {
    quint8 label = 0;
    TokenList tokens;
};

// A text or string file's label and tokens with their end token; nothing when the buffer ends
// before the label.
std::optional<ReceivedFile> readFile(ProtocolByteReader &reader, TextParseState &state, CodeSelection &selection,
                                     PictureNames &names, FileKind kind)
{
    const std::optional<quint8> label = reader.next();
    if (!label)
        return std::nullopt;
    ReceivedFile file{*label, ParseTextFile(reader, state, selection, names, kind)};
    file.tokens.append(kind == FileKind::Text ? TokenOp::EndOfTextFile : TokenOp::EndOfStringFile);
    return file;
}

// Calls `command` with the byte after each STX until it returns false or the buffer ends.
template <typename Command>
void scanCommands(ProtocolByteReader &reader, Command &&command)
{
    while (const std::optional<quint8> c = reader.next()) {
        if (*c != quint8(protocol::STX))
            continue;
        const std::optional<quint8> code = reader.next();
        if (!code || !command(*code))
            return;
    }
}

// Reads the nine bytes of a picture name; nothing when the buffer ends first.
std::optional<quint16> ReadPictureName(ProtocolByteReader &reader, PictureNames &names)
{
    QByteArray name;
    while (name.size() < PictureNames::NameLength) {
        const std::optional<quint8> c = reader.next();
        if (!c)
            return std::nullopt;
        name.append(char(*c));
    }
    return names.idFor(name);
}

std::optional<FileKind> fileKindOf(quint8 command)
{
    if (command == quint8(protocol::CommandCode::WriteTextFile))
        return FileKind::Text;
    if (command == quint8(protocol::CommandCode::WriteStringFile))
        return FileKind::String;
    return std::nullopt;
}

std::optional<PictureKind> pictureKindOf(quint8 command)
{
    if (command == quint8(protocol::CommandCode::WriteDotsPictureI))
        return PictureKind::Small;
    if (command == quint8(protocol::CommandCode::WriteDotsPictureM))
        return PictureKind::Large;
    if (command == quint8(protocol::CommandCode::WriteDotsPictureK))
        return PictureKind::Rgb;
    return std::nullopt;
}

void readPicture(ProtocolByteReader &reader, PictureKind kind, SignStores &stores)
{
    std::optional<quint16> key;
    if (kind == PictureKind::Small) {
        if (const std::optional<quint8> label = reader.next())
            key = *label;
    } else {
        key = ReadPictureName(reader, stores.pictureNames());
    }
    if (!key)
        return;
    if (std::optional<Picture> picture = ParseDotsPicture(reader, kind))
        stores.storePicture(*key, std::move(*picture));
}

} // namespace

void ParseTransmission(QByteArrayView buffer, SignStores &stores, CodeSelection &selection)
{
    ProtocolByteReader reader(buffer);
    TextParseState state;
    qsizetype commandStart = 0; // where the raw copy of the next file begins
    scanCommands(reader, [&](quint8 command) {
        if (const std::optional<FileKind> kind = fileKindOf(command)) {
            std::optional<ReceivedFile> file = readFile(reader, state, selection, stores.pictureNames(), *kind);
            if (!file)
                return false;
            file->tokens.raw = buffer.sliced(commandStart, reader.position() - commandStart).toByteArray();
            file->tokens.form = reader.form();
            if (*kind == FileKind::Text)
                stores.storeTextFile(file->label, std::move(file->tokens));
            else
                stores.storeStringFile(file->label, std::move(file->tokens));
            commandStart = reader.position();
        } else if (const std::optional<PictureKind> kind = pictureKindOf(command)) {
            readPicture(reader, *kind, stores);
            commandStart = reader.position();
        }
        return true;
    });
}

TokenList ParseStoredFile(const TokenList &stored, SignStores &stores, CodeSelection &selection)
{
    ProtocolByteReader reader(stored.raw, stored.form);
    TextParseState state;
    TokenList parsed;
    scanCommands(reader, [&](quint8 command) {
        const std::optional<FileKind> kind = fileKindOf(command);
        if (!kind)
            return true;
        if (std::optional<ReceivedFile> file = readFile(reader, state, selection, stores.pictureNames(), *kind)) {
            parsed = std::move(file->tokens);
            parsed.raw = stored.raw;
            parsed.form = stored.form;
        }
        return false;
    });
    return parsed;
}

} // namespace mimicor
