#include "kickstand/setup/DisplayEntry.h"

#include <QTest>

using namespace kickstand::setup;

class tst_DisplayEntry : public QObject {
    Q_OBJECT
private slots:
    void entry_data();
    void entry();
};

void tst_DisplayEntry::entry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("cols");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("multiColor");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("full matrix single") << int(DisplayKind::FullMatrix) << u"96"_qs << u"16"_qs << false
                                        << QByteArray("Oplith FM96x16-1,96,16,1,2FF,1FF,77");
    QTest::newRow("full matrix three") << int(DisplayKind::FullMatrix) << u"640"_qs << u"480"_qs << true
                                       << QByteArray("Oplith FM640x480-3,640,480,3,2FF,1FF,77");
    QTest::newRow("character matrix three") << int(DisplayKind::CharacterMatrix) << u"16"_qs << u"2"_qs << true
                                            << QByteArray("Oplith CM16x2-3,96,16,3,0015,0080,03");
    QTest::newRow("character matrix largest") << int(DisplayKind::CharacterMatrix) << u"104"_qs << u"60"_qs << false
                                              << QByteArray("Oplith CM104x60-1,624,480,1,0015,0080,03");
    QTest::newRow("outdoor full 32 rows") << int(DisplayKind::Outdoor) << u"128"_qs << u"32"_qs << true
                                          << QByteArray("Korvella 8300 128x32,128,32,64,1FFFF,7FFFF,7F");
    QTest::newRow("outdoor full 16 rows") << int(DisplayKind::Outdoor) << u"128"_qs << u"16"_qs << true
                                          << QByteArray("Korvella 8300 128x16,128,16,64,1FFFF,7FDFF,7F");
    QTest::newRow("outdoor single 32 rows") << int(DisplayKind::Outdoor) << u"64"_qs << u"32"_qs << false
                                            << QByteArray("Korvella 8300 64x32-1,64,32,1,1FFFF,6FBFF,7F");
    QTest::newRow("outdoor single 48 rows") << int(DisplayKind::Outdoor) << u"64"_qs << u"48"_qs << false
                                            << QByteArray("Korvella 8300 64x48-1,64,48,1,1FFFF,6F9FF,7F");
    QTest::newRow("none") << int(DisplayKind::None) << u"96"_qs << u"16"_qs << false << QByteArray();
}

void tst_DisplayEntry::entry()
{
    QFETCH(int, kind);
    QFETCH(QString, cols);
    QFETCH(QString, rows);
    QFETCH(bool, multiColor);
    QFETCH(QByteArray, expected);
    QCOMPARE(displayEntryOf(DisplayKind(kind), cols, rows, multiColor), expected);
}

QTEST_GUILESS_MAIN(tst_DisplayEntry)
#include "tst_DisplayEntry.moc"
