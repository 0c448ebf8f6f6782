#include "quillpad/app/PictureDescription.h"

#include <QTest>

class tst_PictureDescription : public QObject {
    Q_OBJECT

private slots:
    void describes_data();
    void describes();
};

void tst_PictureDescription::describes_data()
{
    QTest::addColumn<QByteArray>("dataString");
    QTest::addColumn<QString>("text");
    QTest::newRow("mode") << QByteArray("005Fill Flash") << QStringLiteral("Fill Flash");
    QTest::newRow("colour with suffix") << QByteArray("513Color RGB=FF8000") << QStringLiteral("Color RGB=FF8000");
    QTest::newRow("custom hold") << QByteArray("32773Hold Time (s):   0.5") << QStringLiteral("Hold Time (s):   0.5");
    QTest::newRow("picture call") << QByteArray("626/home/signs/logo.bmp") << QStringLiteral("logo.bmp|/home/signs");
    QTest::newRow("message call, backslashes") << QByteArray("627C:\\Msgs\\sale.msw") << QStringLiteral("sale.msw|C:\\Msgs");
    QTest::newRow("frames with holds") << QByteArray("625/f/a1.bmp,5,10") << QStringLiteral("a1.bmp,5,10|/f");
    QTest::newRow("file call without folder") << QByteArray("642anim.gif") << QStringLiteral("anim.gif|");
    QTest::newRow("Windows-1252 text") << QByteArray("640Variable caf\xe9") << QStringLiteral("Variable caf\u00e9");
    QTest::newRow("no number") << QByteArray("Wide") << QStringLiteral("Wide");
}

void tst_PictureDescription::describes()
{
    QFETCH(QByteArray, dataString);
    QFETCH(QString, text);
    QCOMPARE(quillpad::app::describePicture(dataString), text);
}

QTEST_GUILESS_MAIN(tst_PictureDescription)
#include "tst_PictureDescription.moc"
