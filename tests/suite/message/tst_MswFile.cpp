#include "suite/message/MswFile.h"

#include <QTest>
#include <QtEndian>

using namespace suite::message;

namespace {

// Message files put together part by part here, never by the writer under test.
const QByteArray Marker("~`!@#$%^&*()-+|=-TeCfMt\r\n");
const char Mark = char(0xB6);

QByteArray u32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray u16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 2);
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

// A data string field: the text, then NULs up to the field's size.
QByteArray field(const QByteArray &text, int size)
{
    return text + QByteArray(size - text.size(), '\0');
}

const QByteArray NewTrailer = bytes({129, 1, 0, 0, 8, 0});

struct Line {
    QByteArray text;
    QByteArray block;
};

// The parts of a current-layout file, with the offset at which each begins.
struct Current {
    QList<Line> lines;
    QList<QByteArray> dataStrings;
    QByteArray rest;
    QByteArray trailer = NewTrailer;
    char uninterpreted = 0;
    QByteArray plainFormat = QByteArray(333, '\0');
    std::optional<quint32> sizeHint; // else what the writer writes
    std::optional<char> count;       // else 1 + the data strings

    qsizetype blocksAt = 0, countAt = 0, plainAt = 0, entriesAt = 0, restAt = 0;

    QByteArray file()
    {
        QByteArray out = "msw " + u32(0);
        for (const Line &line : lines)
            out += line.text + "\r\n";
        out += Marker;
        blocksAt = out.size();
        for (const Line &line : lines)
            out += u32(quint32(line.block.size())) + line.block;
        out += uninterpreted;
        countAt = out.size();
        out += count.value_or(char(dataStrings.size() + 1));
        plainAt = out.size();
        out += plainFormat;
        entriesAt = out.size();
        for (const QByteArray &data : dataStrings)
            out += field(data, 264);
        restAt = out.size();
        out += rest + trailer;
        const quint32 hint = sizeHint.value_or(quint32(out.size() + 16384 * dataStrings.size()));
        return out.replace(4, 4, u32(hint));
    }
};

MessageLine line(QList<MessageCell> cells, bool endsParagraph = true)
{
    return {std::move(cells), endsParagraph};
}

QList<MessageCell> text(const QByteArray &characters)
{
    QList<MessageCell> cells;
    for (char c : characters)
        cells.append(MessageCell::character(quint8(c)));
    return cells;
}

MessageCell picture(const char *dataString)
{
    return MessageCell::picture(dataString);
}

// Two pictures, one of them twice, one of a number no code has, kept byte for byte.
const QByteArray Red("502Color Red");
const QByteArray Unknown("999Later \x80\xFF code");

Current twoPictures()
{
    Current parts;
    parts.lines = {{"A B  " + QByteArray(1, Mark), bytes({0, 1, 0, 2, 1, 0})}, {"x" + QByteArray(1, Mark), bytes({0, 0})}};
    parts.dataStrings = {Red, Unknown};
    parts.rest = bytes({0x52, 0, 0xFF, 7});
    parts.trailer = bytes({129, 1, 2, 3, 4, 0});
    parts.uninterpreted = 9;
    parts.plainFormat[0] = 'P';
    parts.plainFormat[332] = 'Q';
    return parts;
}

Message twoPicturesMessage()
{
    Message message;
    message.lines = {line({MessageCell::character('A'), MessageCell{0x20, Red}, MessageCell::character('B'),
                           MessageCell{0x20, Unknown}, MessageCell{0x20, Red}}),
                     line(text("x"))};
    message.uninterpretedByte = 9;
    message.plainFormat[0] = 'P';
    message.plainFormat[332] = 'Q';
    message.formatTable = {Red, Unknown};
    message.rest = bytes({0x52, 0, 0xFF, 7});
    message.trailer = {129, 1, 2, 3};
    message.tabWidth = 4;
    return message;
}

// An old-layout file: 16-bit line lengths, a 138-byte entry 0 (byte i holding i + 1), 81-byte
// entries and the closing parts: a byte, one value per line, a byte, G and G records.
struct Old {
    QByteArray dropped; // what follows the closing parts
    qsizetype closingAt = 0;

    QByteArray file()
    {
        QByteArray out("msw\0", 4);
        out += u32(77);
        out += "O d" + QByteArray(1, Mark) + "\r\n";
        out += "\t\xE9" + QByteArray(1, Mark) + "\r\n";
        out += Marker;
        out += u16(4) + bytes({0, 1, 0, 0});
        out += u16(3) + bytes({0, 0, 0});
        out += char(7);
        out += char(2);
        for (int i = 0; i < 138; ++i)
            out += char(i + 1);
        out += field("626C:\\Pics\\logo.bmp", 81);
        closingAt = out.size();
        out += char(0) + u16(11) + u16(12) + char(0) + u16(1) + QByteArray(12, '\x5A');
        return out + dropped + NewTrailer;
    }
};

// Entry 0 of the old file above, widened.
QByteArray convertedOldPlainFormat()
{
    QByteArray entry(333, '\0');
    auto put = [&entry](int at, int firstValue, int count) {
        for (int i = 0; i < count; ++i)
            entry[at + i] = char(firstValue + i);
    };
    put(0, 1, 2);
    put(4, 3, 2);
    put(8, 5, 81);
    put(272, 86, 1);
    put(273, 87, 2);
    put(277, 89, 4);
    put(281, 93, 2);
    put(285, 95, 2);
    put(289, 97, 2);
    put(293, 99, 40);
    entry[313] = 1;
    return entry;
}

Message oldMessage()
{
    Message message;
    message.lines = {line({MessageCell::character('O'), MessageCell{0x20, "626C:\\Pics\\logo.bmp"},
                           MessageCell::character('d')}),
                     line(text("\t\xE9"))};
    message.uninterpretedByte = 7;
    message.plainFormat = convertedOldPlainFormat();
    message.formatTable = {"626C:\\Pics\\logo.bmp"};
    return message;
}

} // namespace

class tst_MswFile : public QObject {
    Q_OBJECT
private slots:
    void textOnlyIsTheBufferPlusFourteenBytes();
    void picturesShareEntriesAndUnknownNumbersStay();
    void structureOfTheParts();
    void oldLayoutIsReadAndSavedCurrent();
    void wrongMagic_data();
    void wrongMagic();
    void everyCutIsTruncated_data();
    void everyCutIsTruncated();
    void whereTheCutIsReported_data();
    void whereTheCutIsReported();
    void sizeHintChangesNothing_data();
    void sizeHintChangesNothing();
    void formatIndexes_data();
    void formatIndexes();
    void cellFormats_data();
    void cellFormats();
    void singleIndexLine();
    void linesOfAFile_data();
    void linesOfAFile();
    void pictureCount_data();
    void pictureCount();
    void fullTableMakesRoomForNewPictures();
    void dataStringLimits_data();
    void dataStringLimits();
    void unwritableText_data();
    void unwritableText();
    void roundTrip();
    void descriptions();
};

void tst_MswFile::textOnlyIsTheBufferPlusFourteenBytes()
{
    const QByteArray buffer = "Hello\tworld" + QByteArray(1, Mark) + "\r\n" + Marker + u32(12) + QByteArray(12, '\0')
                              + bytes({0, 1}) + QByteArray(333, '\0');
    const QByteArray golden = "msw " + u32(quint32(buffer.size() + 14)) + buffer + NewTrailer;
    QCOMPARE(golden.size(), buffer.size() + 14);

    Message message;
    message.lines = {line(text("Hello\tworld"))};
    const MessageWrite written = writeMessage(message);
    QCOMPARE(written.error, MswError::None);
    QCOMPARE(written.bytes, golden);

    const MessageRead read = readMessage(golden);
    QCOMPARE(read.error, MswError::None);
    QVERIFY(read.message);
    QCOMPARE(*read.message, message);
}

void tst_MswFile::picturesShareEntriesAndUnknownNumbersStay()
{
    Current parts = twoPictures();
    const QByteArray golden = parts.file();

    const MessageRead read = readMessage(golden);
    QCOMPARE(read.error, MswError::None);
    QVERIFY(read.message);
    QCOMPARE(*read.message, twoPicturesMessage());

    const MessageWrite written = writeMessage(*read.message);
    QCOMPARE(written.error, MswError::None);
    QCOMPARE(written.bytes, golden);
}

void tst_MswFile::structureOfTheParts()
{
    Current parts = twoPictures();
    parts.sizeHint = 0x01020304;
    const QByteArray golden = parts.file();

    const MswParse parsed = parseMsw(golden);
    QCOMPARE(parsed.error, MswError::None);
    QVERIFY(parsed.file);
    const MswStructure &file = *parsed.file;
    QCOMPARE(file.layout, MswLayout::Current);
    QCOMPARE(file.sizeHint, 0x01020304u);
    QCOMPARE(file.lines.size(), 2);
    QCOMPARE(file.lines[0].text, parts.lines[0].text);
    QCOMPARE(file.lines[0].formats, parts.lines[0].block);
    QCOMPARE(file.lines[0].formatsAt, parts.blocksAt + 4);
    QCOMPARE(file.lines[1].text, parts.lines[1].text);
    QCOMPARE(file.lines[1].formatsAt, parts.blocksAt + 4 + 6 + 4);
    QVERIFY(file.unterminatedText.isEmpty());
    QCOMPARE(file.uninterpretedByte, quint8(9));
    QCOMPARE(file.plainFormat, parts.plainFormat);
    QCOMPARE(file.dataStrings, parts.dataStrings);
    QCOMPARE(file.rest, parts.rest);
    QCOMPARE(file.trailer, (std::array<quint8, 4>{129, 1, 2, 3}));
    QCOMPARE(file.tabWidth, quint16(4));
}

void tst_MswFile::oldLayoutIsReadAndSavedCurrent()
{
    Old old;
    old.dropped = "closing part of an older control";
    const QByteArray golden = old.file();

    const MswParse parsed = parseMsw(golden);
    QCOMPARE(parsed.error, MswError::None);
    QCOMPARE(parsed.file->layout, MswLayout::Old);
    QCOMPARE(parsed.file->sizeHint, 77u);
    QCOMPARE(parsed.file->plainFormat, convertedOldPlainFormat());
    QCOMPARE(parsed.file->dataStrings, QList<QByteArray>{"626C:\\Pics\\logo.bmp"});
    QVERIFY(parsed.file->rest.isEmpty());
    QCOMPARE(parsed.file->trailer, (std::array<quint8, 4>{129, 1, 0, 0}));
    QCOMPARE(parsed.file->tabWidth, quint16(8));

    const MessageRead read = messageOf(*parsed.file);
    QVERIFY(read.message);
    QCOMPARE(*read.message, oldMessage());

    const MessageWrite saved = writeMessage(*read.message);
    QCOMPARE(saved.error, MswError::None);
    QVERIFY(saved.bytes.startsWith("msw "));
    const MswParse again = parseMsw(saved.bytes);
    QVERIFY(again.file);
    QCOMPARE(again.file->layout, MswLayout::Current);
    QCOMPARE(again.file->plainFormat, convertedOldPlainFormat());
    QVERIFY(again.file->rest.isEmpty());
    QCOMPARE(*messageOf(*again.file).message, oldMessage());
}

void tst_MswFile::wrongMagic_data()
{
    QTest::addColumn<QByteArray>("file");
    QByteArray good = twoPictures().file();
    QTest::newRow("upper case") << QByteArray(good).replace(0, 3, "MSW");
    QTest::newRow("other fourth byte") << QByteArray(good).replace(3, 1, "!");
    QTest::newRow("fourth byte one") << QByteArray(good).replace(3, 1, "\x01");
    QTest::newRow("another file") << QByteArray("PK\x03\x04 and more bytes than a header");
    QTest::newRow("three other bytes") << QByteArray("abc");
}

void tst_MswFile::wrongMagic()
{
    QFETCH(QByteArray, file);
    const MswParse parsed = parseMsw(file);
    QCOMPARE(parsed.error, MswError::UnexpectedFormat);
    QVERIFY(!parsed.file);
    QCOMPARE(parsed.errorAt, 0);
    const MessageRead read = readMessage(file);
    QCOMPARE(read.error, MswError::UnexpectedFormat);
    QVERIFY(!read.message);
}

void tst_MswFile::everyCutIsTruncated_data()
{
    QTest::addColumn<QByteArray>("file");
    Current pictures = twoPictures();
    pictures.rest.clear();
    QTest::newRow("current layout") << pictures.file();
    QTest::newRow("old layout") << Old().file();
}

void tst_MswFile::everyCutIsTruncated()
{
    QFETCH(QByteArray, file);
    QVERIFY(parseMsw(file).file);
    for (qsizetype cut = 0; cut < file.size(); ++cut) {
        const MswParse parsed = parseMsw(file.first(cut));
        if (parsed.error != MswError::Truncated || parsed.file || parsed.errorAt < 0 || parsed.errorAt > cut)
            QFAIL(qPrintable(QStringLiteral("cut at %1 of %2").arg(cut).arg(file.size())));
    }
}

void tst_MswFile::whereTheCutIsReported_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qsizetype>("errorAt");

    Current parts = twoPictures();
    parts.rest.clear();
    const QByteArray file = parts.file();
    // The last six bytes are always the trailer: a cut file keeps six bytes for it, so each
    // cut is `Trailer` bytes beyond the point inside the part.
    const qsizetype Trailer = 6;
    const qsizetype secondBlockAt = parts.blocksAt + 4 + 6;
    QTest::newRow("inside the magic") << file.first(2) << qsizetype(0);
    QTest::newRow("inside the size hint") << file.first(6) << qsizetype(4);
    QTest::newRow("inside the marker") << file.first(parts.blocksAt - 1) << qsizetype(8);
    QTest::newRow("inside a block's length") << file.first(parts.blocksAt + 2 + Trailer) << parts.blocksAt;
    QTest::newRow("inside a block") << file.first(secondBlockAt + 5 + Trailer) << secondBlockAt;
    QTest::newRow("before the count") << file.first(parts.countAt + Trailer) << parts.countAt - 1;
    QTest::newRow("inside entry 0") << file.first(parts.plainAt + 100 + Trailer) << parts.plainAt;
    QTest::newRow("inside the second data string")
        << file.first(parts.entriesAt + 264 + 10 + Trailer) << parts.entriesAt + 264;
    QTest::newRow("short of the trailer") << file.first(file.size() - 1) << parts.entriesAt + 264;

    // A byte, two line values, a byte, the record count, then the record that is cut.
    Old old;
    const QByteArray oldFile = old.file();
    QTest::newRow("old closing parts") << oldFile.first(old.closingAt + 8 + 5 + Trailer) << old.closingAt + 8;
}

void tst_MswFile::whereTheCutIsReported()
{
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, errorAt);
    const MswParse parsed = parseMsw(file);
    QCOMPARE(parsed.error, MswError::Truncated);
    QCOMPARE(parsed.errorAt, errorAt);
}

void tst_MswFile::sizeHintChangesNothing_data()
{
    QTest::addColumn<quint32>("hint");
    QTest::newRow("zero") << 0u;
    QTest::newRow("one") << 1u;
    QTest::newRow("smaller than the text") << 40u;
    QTest::newRow("largest") << 0xFFFFFFFFu;
}

void tst_MswFile::sizeHintChangesNothing()
{
    QFETCH(quint32, hint);
    Current parts = twoPictures();
    parts.sizeHint = hint;
    const MessageRead read = readMessage(parts.file());
    QVERIFY(read.message);
    QCOMPARE(*read.message, twoPicturesMessage());

    const QByteArray old = Old().file().replace(4, 4, u32(hint));
    const MessageRead oldRead = readMessage(old);
    QVERIFY(oldRead.message);
    QCOMPARE(*oldRead.message, oldMessage());
}

void tst_MswFile::formatIndexes_data()
{
    QTest::addColumn<QByteArray>("lineText");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("count");
    QTest::addColumn<MswError>("error");
    QTest::addColumn<int>("errorInBlock"); // the offset of the failing index in its block

    const QByteArray mark(1, Mark);
    QTest::newRow("last entry") << "ab" + mark << bytes({0, 1, 0}) << 2 << MswError::None << -1;
    QTest::newRow("above the last entry") << "ab" + mark << bytes({0, 2, 0}) << 2 << MswError::BadFormatIndex << 1;
    QTest::newRow("highest index") << "ab" + mark << bytes({255, 0, 0}) << 2 << MswError::BadFormatIndex << 0;
    QTest::newRow("on the paragraph mark") << "ab" + mark << bytes({0, 0, 3}) << 2 << MswError::BadFormatIndex << 2;
    QTest::newRow("beyond the text") << "ab" + mark << bytes({0, 0, 0, 9}) << 2 << MswError::None << -1;
    QTest::newRow("one index above") << "ab" + mark << bytes({2}) << 2 << MswError::BadFormatIndex << 0;
    QTest::newRow("one index that no character takes") << QByteArray("\rab") << bytes({9}) << 2 << MswError::None << -1;
    QTest::newRow("no table") << "ab" + mark << bytes({0, 0, 0}) << 0 << MswError::BadFormatIndex << -1;
}

void tst_MswFile::formatIndexes()
{
    QFETCH(QByteArray, lineText);
    QFETCH(QByteArray, block);
    QFETCH(int, count);
    QFETCH(MswError, error);
    QFETCH(int, errorInBlock);

    Current parts;
    parts.lines = {{lineText, block}};
    parts.dataStrings = {Red};
    parts.count = char(count);
    const QByteArray file = parts.file();
    const MessageRead read = readMessage(file);
    QCOMPARE(read.error, error);
    QCOMPARE(read.message.has_value(), error == MswError::None);
    if (count == 0)
        QCOMPARE(read.errorAt, parts.countAt);
    else if (errorInBlock >= 0)
        QCOMPARE(read.errorAt, parts.blocksAt + 4 + errorInBlock);
}

void tst_MswFile::cellFormats_data()
{
    QTest::addColumn<QByteArray>("lineText");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("formats");

    const QByteArray mark(1, Mark);
    QTest::newRow("one index, up to the mark") << "abc" + mark << bytes({5}) << bytes({5, 5, 5, 0});
    QTest::newRow("one index, up to a CR") << QByteArray("ab\rc") << bytes({5}) << bytes({5, 5, 0, 0});
    QTest::newRow("one index, CR first") << QByteArray("\rab") << bytes({5}) << bytes({0, 0, 0});
    QTest::newRow("one index, mark in the middle") << "a" + mark + "b" << bytes({5}) << bytes({5, 0, 0});
    QTest::newRow("one index, one character") << QByteArray(" ") << bytes({5}) << bytes({5});
    QTest::newRow("one index, no text") << QByteArray() << bytes({5}) << QByteArray();
    QTest::newRow("full block") << QByteArray("abc") << bytes({1, 0, 2}) << bytes({1, 0, 2});
    QTest::newRow("short block") << QByteArray("abcd") << bytes({1, 2}) << bytes({1, 2, 0, 0});
    QTest::newRow("long block") << QByteArray("ab") << bytes({1, 2, 3}) << bytes({1, 2});
    QTest::newRow("no block") << QByteArray("ab") << QByteArray() << bytes({0, 0});
}

void tst_MswFile::cellFormats()
{
    QFETCH(QByteArray, lineText);
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, formats);
    QList<quint8> expected;
    for (char c : formats)
        expected.append(quint8(c));
    QCOMPARE(suite::message::cellFormats({lineText, block}), expected);
}

void tst_MswFile::singleIndexLine()
{
    Current parts;
    parts.lines = {{"abc" + QByteArray(1, Mark), bytes({1})}, {QByteArray(1, Mark), bytes({0})}};
    parts.dataStrings = {Red};
    const MessageRead read = readMessage(parts.file());
    QVERIFY(read.message);
    const Message expected = [] {
        Message message;
        message.lines = {line({MessageCell{'a', Red}, MessageCell{'b', Red}, MessageCell{'c', Red}}), line({})};
        message.formatTable = {Red};
        return message;
    }();
    QCOMPARE(*read.message, expected);

    // Saved with a full block: three indexes and the mark's.
    Current full;
    full.lines = {{"   " + QByteArray(1, Mark), bytes({1, 1, 1, 0})}, {QByteArray(1, Mark), bytes({0})}};
    full.dataStrings = {Red};
    QCOMPARE(writeMessage(*read.message).bytes, full.file());
}

void tst_MswFile::linesOfAFile_data()
{
    QTest::addColumn<QByteArray>("textPart"); // everything between the size hint and the marker
    QTest::addColumn<QList<QByteArray>>("blocks");
    QTest::addColumn<QList<MessageLine>>("lines");

    const QByteArray mark(1, Mark);
    const QList<QByteArray> none;
    QTest::newRow("paragraph mark with index 0") << "ab" + mark + "\r\n" << QList<QByteArray>{bytes({0, 0, 0})}
                                                 << QList<MessageLine>{line(text("ab"))};
    QTest::newRow("mark of a picture") << "a" + mark + "\r\n" << QList<QByteArray>{bytes({0, 1})}
                                       << QList<MessageLine>{line({MessageCell::character('a'), MessageCell{0xB6, Red}}, false)};
    QTest::newRow("mark inside a line") << "a" + mark + "b\r\n" << QList<QByteArray>{bytes({0, 0, 0})}
                                        << QList<MessageLine>{line(text("a" + mark + "b"), false)};
    QTest::newRow("empty data string is a character")
        << QByteArray("ab\r\n") << QList<QByteArray>{bytes({2, 1})}
        << QList<MessageLine>{line({MessageCell::character('a', 2), MessageCell{'b', Red}}, false)};
    QTest::newRow("line without a block") << QByteArray("ab\r\n") << QList<QByteArray>{QByteArray()}
                                          << QList<MessageLine>{line(text("ab"), false)};
    QTest::newRow("empty lines") << mark + "\r\n\r\n" << QList<QByteArray>{bytes({0}), QByteArray()}
                                 << QList<MessageLine>{line({}), line({}, false)};
    QTest::newRow("CR at a line's end") << QByteArray("a\r\r\n") << QList<QByteArray>{bytes({0, 0})}
                                        << QList<MessageLine>{line(text("a\r"), false)};
    QTest::newRow("unterminated text") << "ab" + mark + "\r\ncd" << QList<QByteArray>{bytes({0, 0, 0})}
                                       << QList<MessageLine>{line(text("ab")), line(text("cd"), false)};
    QTest::newRow("unterminated paragraph") << "cd" + mark << none << QList<MessageLine>{line(text("cd"))};
    QTest::newRow("tilde before the marker") << QByteArray("~") << none << QList<MessageLine>{};
}

void tst_MswFile::linesOfAFile()
{
    QFETCH(QByteArray, textPart);
    QFETCH(QList<QByteArray>, blocks);
    QFETCH(QList<MessageLine>, lines);

    QByteArray file = "msw " + u32(0) + textPart + Marker;
    for (const QByteArray &block : blocks)
        file += u32(quint32(block.size())) + block;
    file += bytes({0, 3}) + QByteArray(333, '\0') + field(Red, 264) + field("", 264) + NewTrailer;
    const MessageRead read = readMessage(file);
    QCOMPARE(read.error, textPart == "~" ? MswError::Truncated : MswError::None);
    if (!read.message)
        return;
    QCOMPARE(read.message->lines, lines);

    // Written again, every line reads back as it was, pictures as blanks.
    const MessageWrite written = writeMessage(*read.message);
    QCOMPARE(written.error, MswError::None);
    QCOMPARE(readMessage(written.bytes).message->lines, asWritten(*read.message).lines);
}

void tst_MswFile::pictureCount_data()
{
    QTest::addColumn<int>("distinct");
    QTest::addColumn<int>("repeated");
    QTest::addColumn<MswError>("error");
    QTest::newRow("most") << 254 << 10 << MswError::None;
    QTest::newRow("one too many") << 255 << 0 << MswError::TooManyPictures;
}

void tst_MswFile::pictureCount()
{
    QFETCH(int, distinct);
    QFETCH(int, repeated);
    QFETCH(MswError, error);
    Message message;
    MessageLine many;
    for (int i = 0; i < distinct + repeated; ++i)
        many.cells.append(MessageCell::picture("626C:\\Pics\\" + QByteArray::number(i % distinct) + ".bmp"));
    message.lines = {many};

    const MessageWrite written = writeMessage(message);
    QCOMPARE(written.error, error);
    if (error != MswError::None) {
        QVERIFY(written.bytes.isEmpty());
        return;
    }
    const MswParse parsed = parseMsw(written.bytes);
    QVERIFY(parsed.file);
    QCOMPARE(parsed.file->dataStrings.size(), distinct);
    QCOMPARE(parsed.file->sizeHint, quint32(written.bytes.size() + 16384 * distinct));
    QCOMPARE(readMessage(written.bytes).message->lines, message.lines);
}

void tst_MswFile::dataStringLimits_data()
{
    QTest::addColumn<QByteArray>("dataString");
    QTest::addColumn<MswError>("error");
    QTest::newRow("263 characters") << "626" + QByteArray(260, 'p') << MswError::None;
    QTest::newRow("264 characters") << "626" + QByteArray(261, 'p') << MswError::DataStringTooLong;
    QTest::newRow("with a NUL") << QByteArray("626C:\\a\0b.bmp", 13) << MswError::DataStringTooLong;
}

void tst_MswFile::dataStringLimits()
{
    QFETCH(QByteArray, dataString);
    QFETCH(MswError, error);
    Message message;
    message.lines = {line({MessageCell::character('a'), MessageCell::picture(dataString)})};
    const MessageWrite written = writeMessage(message);
    QCOMPARE(written.error, error);
    if (error != MswError::None) {
        QVERIFY(written.bytes.isEmpty());
        return;
    }
    QCOMPARE(readMessage(written.bytes).message->lines, message.lines);
}

void tst_MswFile::unwritableText_data()
{
    QTest::addColumn<MessageLine>("middle");
    QTest::addColumn<MswError>("error");

    const QByteArray markerText = Marker.chopped(2);
    QTest::newRow("CR LF inside a line") << line(text("a\r\nb")) << MswError::UnwritableText;
    QTest::newRow("marker inside a line") << line(text(markerText), false) << MswError::UnwritableText;
    QTest::newRow("marker after a picture")
        << line(QList<MessageCell>{picture("611Time")} + text(markerText), false) << MswError::UnwritableText;
    QTest::newRow("plain mark closing an open line") << line(text("a\xB6"), false) << MswError::UnwritableText;
    QTest::newRow("marker after a tilde") << line(text("~" + markerText), false) << MswError::None;
    QTest::newRow("CR at the end") << line(text("a\r"), false) << MswError::None;
    QTest::newRow("LF at the start") << line(text("\na")) << MswError::None;
    QTest::newRow("mark of a picture closing an open line")
        << line({MessageCell::character('a'), MessageCell{0xB6, Red}}, false) << MswError::None;
    // Entry 1 holds no picture. A line of one character has a block of one index, which is the
    // line's only up to a CR or paragraph mark.
    QTest::newRow("mark of an entry without a picture closing an open line")
        << line({MessageCell::character('a'), MessageCell::character(0xB6, 1)}, false) << MswError::None;
    QTest::newRow("lone mark of an entry without a picture")
        << line({MessageCell::character(0xB6, 1)}, false) << MswError::UnwritableText;
    QTest::newRow("lone CR of an entry without a picture")
        << line({MessageCell::character('\r', 1)}, false) << MswError::UnwritableText;
}

void tst_MswFile::unwritableText()
{
    QFETCH(MessageLine, middle);
    QFETCH(MswError, error);
    Message message;
    message.formatTable = {""};
    message.lines = {line(text("before")), middle, line(text("after"))};
    const MessageWrite written = writeMessage(message);
    QCOMPARE(written.error, error);
    if (error != MswError::None) {
        QVERIFY(written.bytes.isEmpty());
        return;
    }
    QCOMPARE(readMessage(written.bytes).message->lines, asWritten(message).lines);
}

void tst_MswFile::fullTableMakesRoomForNewPictures()
{
    // Read with a full table whose pictures have all been deleted since; a new one is added.
    Message message;
    for (int i = 0; i < MaxPictureEntries; ++i)
        message.formatTable.append("626C:\\Pics\\" + QByteArray::number(i) + ".bmp");
    message.formatTable[3] = "";
    message.lines = {line({MessageCell::character('a', 4), MessageCell::picture(Red), picture("626C:\\Pics\\9.bmp")})};

    const MessageWrite written = writeMessage(message);
    QCOMPARE(written.error, MswError::None);
    const MswParse parsed = parseMsw(written.bytes);
    QVERIFY(parsed.file);
    // Only the entries still used stay, in their order, and the new one follows.
    QCOMPARE(parsed.file->dataStrings, (QList<QByteArray>{"", "626C:\\Pics\\9.bmp", Red}));
    QCOMPARE(parsed.file->lines[0].formats, bytes({1, 3, 2, 0}));
}

void tst_MswFile::roundTrip()
{
    Message message;
    message.lines = {
        line(text("Tab\there, caf\xE9 \x80\xFF") + QList<MessageCell>{picture("502Color Red"), picture("005Fill Flash")}),
        line(text("soft wrapped "), false),
        line({}),
        line({picture("32773Hold Time (s):   0.5"), MessageCell::character('x'), picture("502Color Red"),
              picture("999Later code")}),
        line({picture("626C:\\Pics\\logo.bmp")}, false),
        line(text("last"), false),
    };
    message.uninterpretedByte = 0xA5;
    message.plainFormat = QByteArray(333, '\x11');
    message.rest = QByteArray(40000, '\x22') + "end";
    message.trailer = {1, 2, 3, 4};
    message.tabWidth = 100;

    const MessageWrite written = writeMessage(message);
    QCOMPARE(written.error, MswError::None);
    const MessageRead read = readMessage(written.bytes);
    QVERIFY(read.message);
    // Read back with the table it was written with: each data string once, in first use.
    message.formatTable = {"502Color Red", "005Fill Flash", "32773Hold Time (s):   0.5", "999Later code",
                           "626C:\\Pics\\logo.bmp"};
    QCOMPARE(*read.message, message);
    QCOMPARE(writeMessage(*read.message).bytes, written.bytes);
    QCOMPARE(parseMsw(written.bytes).file->dataStrings.size(), 5);
}

void tst_MswFile::descriptions()
{
    QCOMPARE(describe(MswError::UnexpectedFormat), QStringLiteral("Unexpected file format."));
    const QList<MswError> others{MswError::Truncated, MswError::BadFormatIndex, MswError::TooManyPictures,
                                 MswError::DataStringTooLong, MswError::UnwritableText};
    QStringList texts{describe(MswError::UnexpectedFormat)};
    for (MswError error : others) {
        const QString text = describe(error);
        QVERIFY(!text.isEmpty());
        QVERIFY(!texts.contains(text));
        texts.append(text);
    }
}

QTEST_GUILESS_MAIN(tst_MswFile)
#include "tst_MswFile.moc"
