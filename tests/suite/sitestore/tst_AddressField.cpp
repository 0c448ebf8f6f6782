#include "suite/sitestore/AddressField.h"
#include "suite/sitestore/SiteInfo.h"

#include <QTest>

using namespace suite::sitestore;

namespace {

// "Z" and every address from `first` to `last`, counted in `base`.
QByteArray fieldOfRange(int first, int last, int base)
{
    QByteArrayList entries;
    for (int value = first; value <= last; ++value)
        entries.append("Z" + QByteArray::number(value / base, base).toUpper()
                       + QByteArray::number(value % base, base).toUpper());
    return entries.join(',');
}

} // namespace

class tst_AddressField : public QObject {
    Q_OBJECT
private slots:
    void lists_data();
    void lists();
    void siteDefault();
};

void tst_AddressField::lists_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<AddressListError>("error");

    const auto ok = AddressListError::None;
    QTest::newRow("every sign") << QByteArray("00") << QByteArray("Z00") << ok;
    QTest::newRow("one digit") << QByteArray("5") << QByteArray("Z05") << ok;
    QTest::newRow("lower-case letter") << QByteArray("0a") << QByteArray("Z0A") << ok;
    QTest::newRow("decimal range") << QByteArray("1-3") << QByteArray("Z01,Z02,Z03") << ok;
    QTest::newRow("hexadecimal range by H") << QByteArray("0AH-0C") << QByteArray("Z0A,Z0B,Z0C") << ok;
    QTest::newRow("empty item") << QByteArray("01,,02") << QByteArray("Z01,Z02") << ok;
    QTest::newRow("comma at the end") << QByteArray("01,") << QByteArray("Z01") << ok;
    QTest::newRow("addresses and a range")
        << QByteArray("01,02,05-0A") << QByteArray("Z01,Z02,Z05,Z06,Z07,Z08,Z09,Z0A") << ok;
    QTest::newRow("decimal carry") << QByteArray("08-12") << QByteArray("Z08,Z09,Z10,Z11,Z12") << ok;
    QTest::newRow("hexadecimal carry")
        << QByteArray("08-12H") << QByteArray("Z08,Z09,Z0A,Z0B,Z0C,Z0D,Z0E,Z0F,Z10,Z11,Z12") << ok;
    QTest::newRow("hexadecimal mark stays in its item")
        << QByteArray("0A,09-11") << QByteArray("Z0A,Z09,Z10,Z11") << ok;
    QTest::newRow("one-address range") << QByteArray("3-3") << QByteArray("Z03") << ok;
    QTest::newRow("blanks and other characters skipped")
        << QByteArray(" 0 1 ,\t0x2; ") << QByteArray("Z01,Z02") << ok;
    QTest::newRow("longer item gives its first two") << QByteArray("123") << QByteArray("Z12") << ok;
    QTest::newRow("H alone is an empty item") << QByteArray("H,07") << QByteArray("Z07") << ok;
    QTest::newRow("empty list") << QByteArray() << QByteArray() << ok;
    QTest::newRow("50 addresses") << QByteArray("00-31H") << fieldOfRange(0, 0x31, 16) << ok;
    QTest::newRow("50 decimal addresses") << QByteArray("00-49") << fieldOfRange(0, 49, 10) << ok;

    QTest::newRow("51 addresses") << QByteArray("00-32H") << QByteArray()
                                  << AddressListError::TooManyAddresses;
    QTest::newRow("51 over two items") << QByteArray("00-49,50") << QByteArray()
                                       << AddressListError::TooManyAddresses;
    QTest::newRow("every address") << QByteArray("00-FFH") << QByteArray()
                                   << AddressListError::TooManyAddresses;
    QTest::newRow("decimal range backwards") << QByteArray("12-08") << QByteArray()
                                             << AddressListError::RangeEndsBelowStart;
    QTest::newRow("hexadecimal range backwards") << QByteArray("0B-0A") << QByteArray()
                                                 << AddressListError::RangeEndsBelowStart;
    QTest::newRow("bare dash") << QByteArray("-") << QByteArray() << AddressListError::IncompleteRange;
    QTest::newRow("bare dash after addresses") << QByteArray("01, - ") << QByteArray()
                                               << AddressListError::IncompleteRange;
    QTest::newRow("range without end") << QByteArray("5-") << QByteArray()
                                       << AddressListError::IncompleteRange;
    QTest::newRow("range without start") << QByteArray("-5") << QByteArray()
                                         << AddressListError::IncompleteRange;
    QTest::newRow("two dashes") << QByteArray("1-2-3") << QByteArray() << AddressListError::IncompleteRange;
    QTest::newRow("first fault counts") << QByteArray("12-08,-") << QByteArray()
                                        << AddressListError::RangeEndsBelowStart;
}

void tst_AddressField::lists()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, field);
    QFETCH(AddressListError, error);
    QCOMPARE(CheckAddressList(list), error);
    const std::optional<QByteArray> built = BuildAddressField(list);
    QCOMPARE(built.has_value(), error == AddressListError::None);
    if (built)
        QCOMPARE(*built, field);
}

void tst_AddressField::siteDefault()
{
    SiteInfo site;
    QCOMPARE(site.BuildAddressField(), std::optional<QByteArray>("Z00"));
    site.addressList = "00-FFH";
    QCOMPARE(site.BuildAddressField(), std::nullopt);
}

QTEST_GUILESS_MAIN(tst_AddressField)
#include "tst_AddressField.moc"
