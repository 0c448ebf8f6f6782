#include "mimicor/reader/DotsPicture.h"

#include "mimicor/reader/ProtocolByteReader.h"

#include <QTest>

using namespace mimicor;

namespace {

std::optional<Picture> parse(QByteArrayView bytes, PictureKind kind)
{
    ProtocolByteReader reader(bytes, protocol::PacketForm::Raw);
    return ParseDotsPicture(reader, kind);
}

QList<quint16> dotList(std::initializer_list<quint16> values)
{
    return QList<quint16>(values);
}

} // namespace

class tst_DotsPicture : public QObject {
    Q_OBJECT

private slots:
    // Seven rows of 80 dots, with CR at each row end or without: the same picture.
    void carriageReturnsArePassedOver()
    {
        QByteArray rows;
        QByteArray plain;
        for (int row = 0; row < 7; ++row) {
            const QByteArray line = QByteArray(80, char('0' + row % 4));
            rows += line + '\r';
            plain += line;
        }
        const std::optional<Picture> withCr = parse("0750" + rows + '\x03', PictureKind::Small);
        const std::optional<Picture> withoutCr = parse("0750" + plain + '\x03', PictureKind::Small);
        QVERIFY(withCr);
        QCOMPARE(withCr->height, 7);
        QCOMPARE(withCr->width, 80);
        QCOMPARE(withCr->dots.size(), 560);
        QCOMPARE(withCr->dots.at(80), quint16(1));
        QCOMPARE(withCr->dots.at(559), quint16(2));
        QCOMPARE(*withCr, *withoutCr);
    }

    void dots_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<quint16>>("dots");

        QTest::newRow("colour digits") << QByteArray("0103" "128\x03") << int(PictureKind::Small) << dotList({1, 2, 8});
        QTest::newRow("low four bits") << QByteArray("0102" "AB\x04") << int(PictureKind::Small) << dotList({1, 2});
        QTest::newRow("repeat") << QByteArray("0105" "\x11" "031" "2\x03") << int(PictureKind::Small)
                                << dotList({1, 1, 1, 1, 2});
        QTest::newRow("repeat only the next dot") << QByteArray("0104" "\x11" "0112" "3\x03") << int(PictureKind::Small)
                                                  << dotList({1, 1, 2, 3});
        QTest::newRow("overflow dropped") << QByteArray("0102" "1234\x03") << int(PictureKind::Small) << dotList({1, 2});
        QTest::newRow("repeat past the end dropped") << QByteArray("0103" "\x11" "FF5\x03")
                                                     << int(PictureKind::Small) << dotList({5, 5, 5});
        QTest::newRow("cut short keeps what came") << QByteArray("0103" "7") << int(PictureKind::Small)
                                                   << dotList({7, 0, 0});
        QTest::newRow("large") << QByteArray("00010002" "34\x03") << int(PictureKind::Large) << dotList({3, 4});
        QTest::newRow("RGB") << QByteArray("00010002" "FF0000" "000000\x03") << int(PictureKind::Rgb)
                             << dotList({0x7C00, 0x18C6});
        QTest::newRow("RGB repeat") << QByteArray("00010003" "\x11" "0200FF00\x03") << int(PictureKind::Rgb)
                                    << dotList({0x03E0, 0x03E0, 0x03E0});
    }
    void dots()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(QList<quint16>, dots);
        const std::optional<Picture> picture = parse(bytes, PictureKind(kind));
        QVERIFY(picture);
        QCOMPARE(picture->rgb, PictureKind(kind) == PictureKind::Rgb);
        QCOMPARE(picture->dots, dots);
    }

    void theEndByteIsConsumed()
    {
        ProtocolByteReader reader(QByteArrayView("0101" "1\x03" "X"), protocol::PacketForm::Raw);
        QVERIFY(ParseDotsPicture(reader, PictureKind::Small));
        QCOMPARE(reader.next(), std::optional<quint8>('X'));
    }

    // A size no display has is not allocated and its dots are not read.
    void oversizeRefused_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<bool>("taken");
        QTest::newRow("largest") << QByteArray("01E00280") << true;
        QTest::newRow("too high") << QByteArray("01E10001") << false;
        QTest::newRow("too wide") << QByteArray("00010281") << false;
        QTest::newRow("huge") << QByteArray("FFFFFFFF") << false;
        QTest::newRow("size cut short") << QByteArray("FFF") << false;
    }
    void oversizeRefused()
    {
        QFETCH(QByteArray, size);
        QFETCH(bool, taken);
        const QByteArray bytes = size + "1\x03";
        ProtocolByteReader reader(bytes, protocol::PacketForm::Raw);
        const std::optional<Picture> picture = ParseDotsPicture(reader, PictureKind::Large);
        QCOMPARE(picture.has_value(), taken);
        if (!taken && size.size() == 8)
            QCOMPARE(reader.next(), std::optional<quint8>('1'));
    }
};

QTEST_GUILESS_MAIN(tst_DotsPicture)
#include "tst_DotsPicture.moc"
