#include "mimicor/reader/TextFileParser.h"

#include "mimicor/reader/PictureNames.h"
#include "mimicor/reader/ProtocolByteReader.h"
#include "mimicor/reader/TextParseState.h"
#include "mimicor/reader/UngatedSelection.h"

#include <QTest>

using namespace mimicor;

namespace {

constexpr quint32 AllOptions = 0xFFFFFFFF;

Token T(TokenOp op, quint16 argument = 0)
{
    return makeToken(op, argument);
}
Token C(char c)
{
    return makeToken(TokenOp::Character, quint8(c));
}

QList<Token> parse(QByteArrayView content, int rows, quint32 options, FileKind kind = FileKind::Text)
{
    UngatedSelection selection(rows, options);
    PictureNames names;
    TextParseState state;
    ProtocolByteReader reader(content, protocol::PacketForm::Raw);
    return ParseTextFile(reader, state, selection, names, kind).tokens;
}

} // namespace

class tst_TextFileParser : public QObject {
    Q_OBJECT

private slots:
    void byteTable_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("rows");
        QTest::addColumn<quint32>("options");
        QTest::addColumn<QList<Token>>("tokens");
        using B = QByteArray;
        const auto row = [](const char *name, QByteArray content, int rows, quint32 options, QList<Token> tokens) {
            QTest::newRow(name) << content << rows << options << tokens;
        };

        row("characters", B("Hi \xFF"), 16, 0, {C('H'), C('i'), C(' '), T(TokenOp::Character, 0xFF)});
        row("ETX ends the content", B("AB\x03" "C"), 16, 0, {C('A'), C('B')});
        row("EOT ends the content", B("A\x04" "C"), 16, 0, {C('A')});
        row("ignored control bytes", B("\x00\x01\x02\x0A\x0E" "A", 6), 16, 0, {C('A')});

        row("double high on", B("\x05" "1"), 14, 0x20, {T(TokenOp::AttributeOn, Attribute::DoubleHigh)});
        row("double high off", B("\x05" "0"), 14, 0x20, {T(TokenOp::AttributeOff, Attribute::DoubleHigh)});
        row("double high on 13 rows", B("\x05" "1A"), 13, 0x20, {C('A')});
        row("double high without option", B("\x05" "1A"), 14, 0, {C('A')});
        row("true descenders", B("\x06" "1"), 14, 0x40, {T(TokenOp::AttributeOn, Attribute::TrueDescenders)});
        row("true descenders on 13 rows", B("\x06" "1"), 13, 0x40, {});
        row("flash", B("\x07" "1"), 16, 0x80, {T(TokenOp::AttributeOn, Attribute::Flash)});
        row("flash without option", B("\x07" "1"), 16, 0, {});
        row("flash in mode c", B("\x1b" "0c\x07" "0"), 16, AllOptions, {T(TokenOp::Mode, '0' << 8 | 'c')});

        row("extended character", B("\x08" "A"), 16, 0, {T(TokenOp::Character, 'A' + 0x60)});
        row("extended high character", B("\x08\x08" "A"), 16, 0, {T(TokenOp::Character, 'A' + 0x80)});
        row("temperature field", B("\x08\x1C"), 16, 0x4000, {T(TokenOp::Field, 0x1C)});
        row("temperature without option", B("\x08\x1C"), 16, 0, {T(TokenOp::Character, 0x7C)});
        row("extended zero", B("\x08\x7B\x08\x7E"), 16, 0, {C('0'), C('0')});

        row("no hold", B("\x09"), 16, 0, {T(TokenOp::Speed, 6)});
        row("speeds 1 to 5", B("\x15\x16\x17\x18\x19"), 16, 0,
            {T(TokenOp::Speed, 1), T(TokenOp::Speed, 2), T(TokenOp::Speed, 3), T(TokenOp::Speed, 4),
             T(TokenOp::Speed, 5)});
        row("explicit speed", B("\x0F" "05"), 16, 0, {T(TokenOp::Speed, 500)});
        row("explicit speed above 9", B("\x0F" "0A"), 16, 0x1000, {T(TokenOp::Speed, 1000)});
        row("explicit speed above 9 without option", B("\x0F" "0AB"), 16, 0, {C('B')});
        row("explicit hold time", B("\x0F" "T009"), 16, 0, {T(TokenOp::Speed, 90)});
        row("explicit hold time above 9", B("\x0F" "T064"), 16, 0x1000, {T(TokenOp::Speed, 1000)});

        row("date field", B("\x0B" "3"), 16, 0, {T(TokenOp::Field, '3')});
        row("time field", B("\x13"), 16, 0, {T(TokenOp::Field, 0)});
        row("new page on 16 rows", B("\x0C" "A"), 16, 0, {C('A')});
        row("new page on 32 rows", B("\x0C"), 32, 0, {T(TokenOp::NewPage)});
        row("new line", B("\x0D"), 16, 0, {T(TokenOp::NewLine)});
        row("string call", B("\x10" "X"), 16, 0, {T(TokenOp::CallStringFile, 'X')});

        row("wide on and off", B("\x12\x11"), 16, 0x08,
            {T(TokenOp::AttributeOn, Attribute::Wide), T(TokenOp::AttributeOff, Attribute::Wide)});
        row("wide without option", B("\x12\x11"), 16, 0, {});
        row("small picture", B("\x14" "P"), 16, 0x01, {T(TokenOp::CallPicture, 'P')});
        row("small picture without option", B("\x14" "P"), 16, 0, {});

        row("font", B("\x1A" "4"), 16, 0, {T(TokenOp::Font, '4')});
        row("mode", B("\x1b" "0b"), 16, 0, {T(TokenOp::Mode, '0' << 8 | 'b')});
        row("special mode", B("\x1b" "0n8"), 16, 0, {T(TokenOp::SpecialGraphic, '8')});
        row("mode after mode c ends its flash", B("\x1b" "0c\x1b" "0b"), 16, 0,
            {T(TokenOp::Mode, '0' << 8 | 'c'), T(TokenOp::AttributeOff, Attribute::Flash),
             T(TokenOp::Mode, '0' << 8 | 'b')});
        row("colour", B("\x1C" "1"), 16, 0, {T(TokenOp::Color, '1')});
        row("RGB colour", B("\x1C" "ZFF0000"), 16, 0, {T(TokenOp::Color, 0x7C00)});
        row("shadow colour", B("\x1C" "Y0000FF"), 16, 0, {T(TokenOp::ShadowColor, 0x001F)});

        row("attribute wide", B("\x1D" "01"), 16, 0x08, {T(TokenOp::AttributeOn, Attribute::Wide)});
        row("attribute double wide", B("\x1D" "11"), 16, 0x10, {T(TokenOp::AttributeOn, Attribute::DoubleWide)});
        row("attribute double high", B("\x1D" "21"), 14, 0x20, {T(TokenOp::AttributeOn, Attribute::DoubleHigh)});
        row("attribute descenders", B("\x1D" "30"), 14, 0x40, {T(TokenOp::AttributeOff, Attribute::TrueDescenders)});
        row("attribute fixed width", B("\x1D" "40"), 16, 0x100, {T(TokenOp::AttributeOff, Attribute::FixedWidth)});
        row("attribute shadow", B("\x1D" "71"), 16, 0x400, {T(TokenOp::AttributeOn, Attribute::Shadow)});
        row("attribute without option", B("\x1D" "71"), 16, 0, {});
        row("unknown attribute skips its value", B("\x1D" "9xA"), 16, AllOptions, {C('A')});
        row("fixed width", B("\x1E" "1"), 16, 0x100, {T(TokenOp::AttributeOn, Attribute::FixedWidth)});

        row("named picture with hold", B("\x1F" "CPICTURE010010"), 16, 0,
            {T(TokenOp::PictureHold, 0x10), T(TokenOp::CallPicture, 256)});
        row("named picture", B("\x1F" "LPICTURE01FFFF"), 16, 0, {T(TokenOp::CallPicture, 256)});

        row("cut in a mode", B("A\x1b" "0"), 16, 0, {C('A')});
        row("cut in a colour", B("A\x1C" "ZFF"), 16, 0, {C('A')});
        row("cut in a picture name", B("A\x1F" "CPIC"), 16, 0, {C('A')});
        row("cut in an extended character", B("A\x08\x08"), 16, 0, {C('A')});
    }
    void byteTable()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, rows);
        QFETCH(quint32, options);
        QFETCH(QList<Token>, tokens);
        QCOMPARE(parse(content, rows, options), tokens);
    }

    void readingStopsAfterTheEnd()
    {
        UngatedSelection selection;
        PictureNames names;
        TextParseState state;
        ProtocolByteReader reader(QByteArrayView("AB\x03" "0123"), protocol::PacketForm::Raw);
        ParseTextFile(reader, state, selection, names, FileKind::Text);
        QCOMPARE(reader.position(), 3);
    }

    void everyFileStartsWithTheSameCharacters()
    {
        UngatedSelection selection;
        PictureNames names;
        TextParseState state;
        state.font = '8';
        state.position = '2';
        state.mode = 'c';
        ProtocolByteReader reader(QByteArrayView("A"), protocol::PacketForm::Raw);
        ParseTextFile(reader, state, selection, names, FileKind::Text);
        QCOMPARE(state.font, '3');
        QCOMPARE(state.position, '0');
        QCOMPARE(state.mode, 'o');
    }

    // The display follows one level of string calls; a call inside a string file is dropped.
    void stringCallInsideAStringFileIsPassedOver()
    {
        QCOMPARE(parse("A\x10" "XB", 16, 0, FileKind::String), (QList<Token>{C('A'), C('B')}));
    }
};

QTEST_GUILESS_MAIN(tst_TextFileParser)
#include "tst_TextFileParser.moc"
