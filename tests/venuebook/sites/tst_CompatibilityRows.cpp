#include "venuebook/sites/CompatibilityRows.h"

#include <QTest>

using namespace Qt::StringLiterals;
namespace Rows = venuebook::sites::CompatibilityRows;

class tst_CompatibilityRows : public QObject {
    Q_OBJECT
private slots:
    void shippedCaptions();
    void captionsOfAFile_data();
    void captionsOfAFile();
};

void tst_CompatibilityRows::shippedCaptions()
{
    QCOMPARE(Rows::captions(), QStringList({u"Protocol 1.0"_s, u"Keyboard"_s, u"Incandescent"_s, u"Protocol 2.0"_s,
                                            u"Protocol 3.0"_s}));
}

void tst_CompatibilityRows::captionsOfAFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("CR LF lines") << QByteArray("One\r\nTwo\r\nThree\r\nFour\r\nFive\r\n")
                                 << QStringList({u"One"_s, u"Two"_s, u"Three"_s, u"Four"_s, u"Five"_s});
    QTest::newRow("short file") << QByteArray("One\n\nThree")
                                << QStringList({u"One"_s, u"1"_s, u"Three"_s, u"3"_s, u"4"_s});
    QTest::newRow("extra lines") << QByteArray("a\nb\nc\nd\ne\nf\n")
                                 << QStringList({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s});
}

void tst_CompatibilityRows::captionsOfAFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, captions);
    QCOMPARE(Rows::captionsOf(text), captions);
}

QTEST_APPLESS_MAIN(tst_CompatibilityRows)
#include "tst_CompatibilityRows.moc"
