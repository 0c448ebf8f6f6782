#include "mimicor/reader/ProtocolByteReader.h"

#include <QTest>

using mimicor::ProtocolByteReader;

class tst_ProtocolByteReader : public QObject {
    Q_OBJECT

private:
    static QByteArray readAll(ProtocolByteReader &reader)
    {
        QByteArray out;
        while (const std::optional<quint8> c = reader.next())
            out.append(char(*c));
        return out;
    }

private slots:
    // The first byte decides the form for the whole buffer.
    void escapeForms_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QByteArray>("logical");
        QTest::addColumn<int>("form");

        QTest::newRow("raw keeps escapes as characters")
            << QByteArray("A_02]\"") << QByteArray("A_02]\"") << int(protocol::PacketForm::Raw);
        QTest::newRow("raw control bytes") << QByteArray("\x01Z00\x02" "A", 6) << QByteArray("\x01Z00\x02" "A", 6)
                                           << int(protocol::PacketForm::Raw);
        QTest::newRow("hex") << QByteArray("_01Z00_02A_03") << QByteArray("\x01Z00\x02" "A\x03")
                             << int(protocol::PacketForm::HexEscape);
        QTest::newRow("hex lower-case digits") << QByteArray("_1b_5f") << QByteArray("\x1b_")
                                               << int(protocol::PacketForm::HexEscape);
        QTest::newRow("hex leaves brackets") << QByteArray("_02]\"") << QByteArray("\x02]\"")
                                             << int(protocol::PacketForm::HexEscape);
        QTest::newRow("hex underscore without digits") << QByteArray("_02_G_4") << QByteArray("\x02_G_4")
                                                       << int(protocol::PacketForm::HexEscape);
        QTest::newRow("bracket") << QByteArray("]!Z00]\"A]#") << QByteArray("\x01Z00\x02" "A\x03")
                                 << int(protocol::PacketForm::BracketEscape);
        QTest::newRow("bracket also undoes hex") << QByteArray("]\"_41_5D") << QByteArray("\x02" "A]")
                                                 << int(protocol::PacketForm::BracketEscape);
        QTest::newRow("bracket any byte less 0x20") << QByteArray("]$]a") << QByteArray("\x04" "A")
                                                    << int(protocol::PacketForm::BracketEscape);
        QTest::newRow("bracket cut at the end") << QByteArray("]!]") << QByteArray("\x01]")
                                                << int(protocol::PacketForm::BracketEscape);
        QTest::newRow("empty") << QByteArray() << QByteArray() << int(protocol::PacketForm::Raw);
    }
    void escapeForms()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QByteArray, logical);
        QFETCH(int, form);
        ProtocolByteReader reader(buffer);
        QCOMPARE(readAll(reader), logical);
        QCOMPARE(int(reader.form()), form);
        QVERIFY(reader.atEnd());
    }

    void givenFormIsKept()
    {
        ProtocolByteReader reader(QByteArrayView("A]\"B"), protocol::PacketForm::BracketEscape);
        QCOMPARE(readAll(reader), QByteArray("A\x02" "B"));
    }

    void hexNumberStopsAtTheEnd()
    {
        ProtocolByteReader reader(QByteArrayView("1f0"));
        QCOMPARE(reader.hexNumber(2), std::optional<quint32>(0x1F));
        QCOMPARE(reader.hexNumber(2), std::nullopt);
        QVERIFY(reader.atEnd());
    }

    void hexNumberCountsOtherBytesAsZero()
    {
        ProtocolByteReader reader(QByteArrayView("G1"));
        QCOMPARE(reader.hexNumber(2), std::optional<quint32>(0x01));
    }
};

QTEST_GUILESS_MAIN(tst_ProtocolByteReader)
#include "tst_ProtocolByteReader.moc"
