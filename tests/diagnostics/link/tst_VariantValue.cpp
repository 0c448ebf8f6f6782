#include "diagnostics/link/VariantValue.h"

#include <QTest>

using namespace diagnostics;

class tst_VariantValue : public QObject {
    Q_OBJECT

private slots:
    void sendsBytes_data();
    void sendsBytes();
    void takesValues_data();
    void takesValues();
    void typeCodes();
};

void tst_VariantValue::sendsBytes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("integer") << QVariant::fromValue(qint16(-2)) << QByteArray("\xFE\xFF");
    QTest::newRow("long 1") << QVariant::fromValue(qint32(1)) << QByteArray("\x01\0\0\0", 4);
    QTest::newRow("single 1") << QVariant::fromValue(1.0f) << QByteArray("\0\0\x80\x3F", 4);
    QTest::newRow("double 1") << QVariant::fromValue(1.0) << QByteArray("\0\0\0\0\0\0\xF0\x3F", 8);
    QTest::newRow("currency") << QVariant::fromValue(Currency{0x0102}) << QByteArray("\x02\x01\0\0\0\0\0\0", 8);
    QTest::newRow("date") << QVariant::fromValue(OleDate{2.0}) << QByteArray("\0\0\0\0\0\0\0\x40", 8);
    QTest::newRow("True") << QVariant(true) << QByteArray("\xFF\xFF");
    QTest::newRow("False") << QVariant(false) << QByteArray("\0\0", 2);
    QTest::newRow("byte") << QVariant::fromValue(quint8(0xAB)) << QByteArray("\xAB");
    QTest::newRow("text AB") << QVariant(QStringLiteral("AB")) << QByteArray("AB");
    QTest::newRow("text in the code page") << QVariant(QString(QChar(0x20AC)) + QChar(0xE9))
                                           << QByteArray("\x80\xE9");
    QTest::newRow("byte array") << QVariant(QByteArray("\0\x01\xFF", 3)) << QByteArray("\0\x01\xFF", 3);
    QTest::newRow("long array") << QVariant::fromValue(QList<qint32>{1, -1})
                                << QByteArray("\x01\0\0\0\xFF\xFF\xFF\xFF", 8);
    QTest::newRow("boolean array") << QVariant::fromValue(QList<bool>{true, false}) << QByteArray("\xFF\xFF\0\0", 4);
    QTest::newRow("texts joined") << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")})
                                  << QByteArray("a\r\nb");
    QTest::newRow("empty text") << QVariant(QString()) << QByteArray();
}

void tst_VariantValue::sendsBytes()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);

    const std::optional<QByteArray> sent = valueBytes(value, QStringLiteral("\r\n"));
    QVERIFY(sent);
    QCOMPARE(*sent, bytes);
}

void tst_VariantValue::takesValues_data()
{
    QTest::addColumn<qint32>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<qsizetype>("taken");

    QTest::newRow("long from two bytes") << vbLong << QByteArray("\x34\x12") << QVariant::fromValue(qint32(4660))
                                         << qsizetype(2);
    QTest::newRow("integer takes two of three") << vbInteger << QByteArray("\x01\x02\x03")
                                                << QVariant::fromValue(qint16(0x0201)) << qsizetype(2);
    QTest::newRow("byte") << vbByte << QByteArray("\xFE\x01") << QVariant::fromValue(quint8(0xFE)) << qsizetype(1);
    QTest::newRow("boolean") << vbBoolean << QByteArray("\xFF\xFF") << QVariant(true) << qsizetype(2);
    QTest::newRow("double") << vbDouble << QByteArray("\0\0\0\0\0\0\xF0\x3F", 8) << QVariant(1.0) << qsizetype(8);
    QTest::newRow("text, one character per byte")
        << vbString << QByteArray("A\x04\x80") << QVariant(QStringLiteral("A\x04") + QChar(0x20AC)) << qsizetype(3);
    QTest::newRow("bytes unchanged") << vbArray + vbByte << QByteArray("\0\xFF", 2) << QVariant(QByteArray("\0\xFF", 2))
                                     << qsizetype(2);
    QTest::newRow("integer array, last element padded")
        << vbArray + vbInteger << QByteArray("\x01\0\x02", 3) << QVariant::fromValue(QList<qint16>{1, 2}) << qsizetype(3);
    QTest::newRow("texts split at CR LF")
        << vbArray + vbString << QByteArray("a\nb\r\nc")
        << QVariant(QStringList{QStringLiteral("a\nb"), QStringLiteral("c")}) << qsizetype(6);
    QTest::newRow("texts split at NUL") << vbArray + vbString << QByteArray("a\0b", 3)
                                        << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")})
                                        << qsizetype(3);
}

void tst_VariantValue::takesValues()
{
    QFETCH(qint32, type);
    QFETCH(QByteArray, bytes);
    QFETCH(QVariant, value);
    QFETCH(qsizetype, taken);

    QVERIFY(isReceivableType(type));
    qsizetype used = -1;
    const QVariant got = valueFromBytes(type, bytes, used);
    QCOMPARE(got.metaType(), value.metaType());
    QCOMPARE(got, value);
    QCOMPARE(used, taken);
}

void tst_VariantValue::typeCodes()
{
    QCOMPARE(variantTypeOf(QVariant()), vbEmpty);
    QCOMPARE(variantTypeOf(QVariant(QString())), vbString);
    QCOMPARE(variantTypeOf(QVariant(QByteArray())), vbArray + vbByte);
    QCOMPARE(variantTypeOf(QVariant::fromValue(qint64(1))), vbUnsupported);
    QVERIFY(!valueBytes(QVariant::fromValue(qint64(1)), QString()));
    QVERIFY(!valueBytes(QVariant(), QString()));
    QVERIFY(!isReceivableType(9));
}

QTEST_GUILESS_MAIN(tst_VariantValue)
#include "tst_VariantValue.moc"
