#include "quillpad/settings/WindowsColor.h"

#include <QTest>

using quillpad::settings::WindowsColor;

class tst_WindowsColor : public QObject {
    Q_OBJECT
private slots:
    void textAndRgb_data();
    void textAndRgb();
    void parse_data();
    void parse();
};

void tst_WindowsColor::textAndRgb_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint32>("rgb");

    QTest::newRow("red") << quint32(0x0000FF) << QByteArray("ff") << quint32(0xFF0000);
    QTest::newRow("blue, the dialog's default") << quint32(0xFF0000) << QByteArray("ff0000") << quint32(0x0000FF);
    QTest::newRow("white") << quint32(0xFFFFFF) << QByteArray("ffffff") << quint32(0xFFFFFF);
    QTest::newRow("black") << quint32(0) << QByteArray("0") << quint32(0);
    QTest::newRow("mixed") << quint32(0x123456) << QByteArray("123456") << quint32(0x563412);
}

void tst_WindowsColor::textAndRgb()
{
    QFETCH(quint32, value);
    QFETCH(QByteArray, text);
    QFETCH(quint32, rgb);
    const WindowsColor color(value);
    QCOMPARE(color.text(), text);
    QCOMPARE(WindowsColor::parse(text), color);
    QCOMPARE(color.rgb(), rgb);
    QCOMPARE(WindowsColor::fromRgb(rgb), color);
    QCOMPARE(color.red(), int(rgb >> 16));
    QCOMPARE(color.blue(), int(rgb & 0xFF));
}

void tst_WindowsColor::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint32>("value");
    QTest::newRow("upper case") << QByteArray("FF00") << quint32(0xFF00);
    QTest::newRow("trailing text") << QByteArray("abcxyz") << quint32(0xABC);
    QTest::newRow("not a number") << QByteArray("blue") << quint32(0xB);
    QTest::newRow("nothing") << QByteArray("zz") << quint32(0);
}

void tst_WindowsColor::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(quint32, value);
    QCOMPARE(WindowsColor::parse(text).value(), value);
}

QTEST_APPLESS_MAIN(tst_WindowsColor)
#include "tst_WindowsColor.moc"
