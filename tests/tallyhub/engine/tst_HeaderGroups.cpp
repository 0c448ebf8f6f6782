#include "tallyhub/engine/HeaderGroups.h"

#include <QTest>

using tallyhub::HeaderGroups;
using Form = protocol::PacketForm;

Q_DECLARE_METATYPE(protocol::PacketForm)

class tst_HeaderGroups : public QObject {
    Q_OBJECT
private slots:
    void theGroupsAreReadInEveryForm_data();
    void theGroupsAreReadInEveryForm();
    void theHeaderIsWrittenBackInItsForm_data();
    void theHeaderIsWrittenBackInItsForm();
    void removingAGroupLeavesTheOthers_data();
    void removingAGroupLeavesTheOthers();
    void aGroupIsFoundByItsAddressOnly_data();
    void aGroupIsFoundByItsAddressOnly();
};

void tst_HeaderGroups::theGroupsAreReadInEveryForm_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<Form>("form");
    QTest::addColumn<QList<QByteArray>>("groups");
    using L = QList<QByteArray>;
    QTest::newRow("raw, one sign") << QByteArray("\x01Z00\x02") << Form::Raw << L{"Z00"};
    QTest::newRow("raw, two signs") << QByteArray("\x01Z01,Z02\x02") << Form::Raw << L{"Z01", "Z02"};
    QTest::newRow("bracket, two signs") << QByteArray("]!Z01,Z02]\"") << Form::BracketEscape << L{"Z01", "Z02"};
    QTest::newRow("hex, two signs") << QByteArray("_01Z01,Z02_02") << Form::HexEscape << L{"Z01", "Z02"};
    QTest::newRow("hex, an address that looks like the marks")
        << QByteArray("_01Z02,Z01_02") << Form::HexEscape << L{"Z02", "Z01"};
    QTest::newRow("a whole file: the commands are not groups")
        << QByteArray("\x01Z01,Z02\x02" "AAhello,Z03\x04") << Form::Raw << L{"Z01", "Z02"};
    QTest::newRow("hex file") << QByteArray("_01Z01_02AAhi_04") << Form::HexEscape << L{"Z01"};
    QTest::newRow("empty address field") << QByteArray("\x01\x02") << Form::Raw << L{};
    QTest::newRow("empty bracket field") << QByteArray("]!]\"") << Form::BracketEscape << L{};
    QTest::newRow("no start-of-text mark") << QByteArray("\x01Z01,Z02") << Form::Raw << L{"Z01", "Z02"};
    QTest::newRow("a group cut short is left out") << QByteArray("\x01Z01,Z0") << Form::Raw << L{"Z01"};
    QTest::newRow("cut inside the mark") << QByteArray("_0") << Form::HexEscape << L{};
    QTest::newRow("no separator ends the groups") << QByteArray("\x01Z01Z02\x02") << Form::Raw << L{"Z01"};
    QTest::newRow("nothing") << QByteArray() << Form::Raw << L{};
}

void tst_HeaderGroups::theGroupsAreReadInEveryForm()
{
    QFETCH(QByteArray, header);
    QFETCH(Form, form);
    QFETCH(QList<QByteArray>, groups);
    const HeaderGroups read = HeaderGroups::of(header);
    QCOMPARE(read.form, form);
    QCOMPARE(read.groups, groups);
}

void tst_HeaderGroups::theHeaderIsWrittenBackInItsForm_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("raw") << QByteArray("\x01Z01,Z02\x02");
    QTest::newRow("bracket") << QByteArray("]!Z01,Z02,Z03]\"");
    QTest::newRow("hex") << QByteArray("_01Z01_02");
    QTest::newRow("empty field") << QByteArray("]!]\"");
}

void tst_HeaderGroups::theHeaderIsWrittenBackInItsForm()
{
    QFETCH(QByteArray, header);
    QCOMPARE(HeaderGroups::of(header).header(), header);
}

void tst_HeaderGroups::removingAGroupLeavesTheOthers_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QList<QByteArray>>("addresses");
    QTest::addColumn<QByteArray>("after");
    using L = QList<QByteArray>;
    QTest::newRow("the last of two") << QByteArray("\x01Z01,Z02\x02") << L{"02"} << QByteArray("\x01Z01\x02");
    QTest::newRow("the last, then the first: an empty field")
        << QByteArray("\x01Z01,Z02\x02") << L{"02", "01"} << QByteArray("\x01\x02");
    QTest::newRow("the first of two") << QByteArray("\x01Z01,Z02\x02") << L{"01"} << QByteArray("\x01Z02\x02");
    QTest::newRow("the middle one") << QByteArray("\x01Z01,Z02,Z03\x02") << L{"02"}
                                    << QByteArray("\x01Z01,Z03\x02");
    QTest::newRow("bracket") << QByteArray("]!Z01,Z02]\"") << L{"01"} << QByteArray("]!Z02]\"");
    QTest::newRow("hex: the address 01 is not the start-of-header mark")
        << QByteArray("_01Z01,Z02_02") << L{"01"} << QByteArray("_01Z02_02");
    QTest::newRow("hex: the address 02 is not the start-of-text mark")
        << QByteArray("_01Z01,Z02_02") << L{"02"} << QByteArray("_01Z01_02");
    QTest::newRow("an address twice removes it once")
        << QByteArray("\x01Z01,Z02\x02") << L{"01", "01"} << QByteArray("\x01Z02\x02");
    QTest::newRow("an unknown address") << QByteArray("\x01Z01\x02") << L{"05"} << QByteArray("\x01Z01\x02");
}

void tst_HeaderGroups::removingAGroupLeavesTheOthers()
{
    QFETCH(QByteArray, header);
    QFETCH(QList<QByteArray>, addresses);
    QFETCH(QByteArray, after);
    HeaderGroups groups = HeaderGroups::of(header);
    for (const QByteArray &address : addresses)
        groups.remove(address);
    QCOMPARE(groups.header(), after);
}

void tst_HeaderGroups::aGroupIsFoundByItsAddressOnly_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("found");
    QTest::newRow("present") << QByteArray("\x01Z01,Z02\x02") << QByteArray("02") << true;
    QTest::newRow("absent") << QByteArray("\x01Z01,Z02\x02") << QByteArray("03") << false;
    QTest::newRow("type code and first character are no address")
        << QByteArray("\x01Z01\x02") << QByteArray("Z0") << false;
    QTest::newRow("across two groups") << QByteArray("\x01Z01,Z02\x02") << QByteArray("1,") << false;
    QTest::newRow("the hex marks are no address") << QByteArray("_01Z05_02") << QByteArray("01") << false;
    QTest::newRow("empty address") << QByteArray("\x01Z01\x02") << QByteArray() << false;
}

void tst_HeaderGroups::aGroupIsFoundByItsAddressOnly()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, address);
    QFETCH(bool, found);
    HeaderGroups groups = HeaderGroups::of(header);
    QCOMPARE(groups.contains(address), found);
    QCOMPARE(groups.remove(address), found);
}

QTEST_APPLESS_MAIN(tst_HeaderGroups)
#include "tst_HeaderGroups.moc"
