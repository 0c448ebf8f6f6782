#include "quillpad/insert/SnapreelFrames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillpad::insert;
using namespace Qt::StringLiterals;

class tst_SnapreelFrames : public QObject {
    Q_OBJECT

private slots:
    void countsFromFrameZero_data();
    void countsFromFrameZero();
    void aFolderWithADotIsNoFrameNumber();
};

void tst_SnapreelFrames::countsFromFrameZero_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("caption");

    const QStringList six{u"fire00.bmp"_s, u"fire01.bmp"_s, u"fire02.bmp"_s, u"fire03.bmp"_s, u"fire04.bmp"_s, u"fire05.bmp"_s};
    QTest::newRow("first frame") << six << QStringLiteral("fire00.bmp") << 6 << QStringLiteral("Snapreel fire, 6 frames");
    QTest::newRow("frame 05 counts from 00") << six << QStringLiteral("fire05.bmp") << 6
                                             << QStringLiteral("Snapreel fire, 6 frames");
    QTest::newRow("up to the first gap") << QStringList{u"a00.bmp"_s, u"a01.bmp"_s, u"a03.bmp"_s} << QStringLiteral("a03.bmp") << 2
                                         << QStringLiteral("Snapreel a, 2 frames");
    QTest::newRow("no frame 00") << QStringList{u"fire01.bmp"_s, u"fire02.bmp"_s} << QStringLiteral("fire01.bmp") << 0
                                 << QString();
    QTest::newRow("name too short") << QStringList{u"x.bmp"_s} << QStringLiteral("x.bmp") << 0 << QString();
    QTest::newRow("only a number") << QStringList{u"00.bmp"_s, u"01.bmp"_s} << QStringLiteral("01.bmp") << 2
                                   << QStringLiteral("Snapreel , 2 frames");
}

void tst_SnapreelFrames::countsFromFrameZero()
{
    QFETCH(QStringList, files);
    QFETCH(QString, chosen);
    QFETCH(int, count);
    QFETCH(QString, caption);

    QTemporaryDir folder;
    for (const QString &name : files) {
        QFile file(QDir(folder.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const SnapreelFrames frames(QDir(folder.path()).filePath(chosen));
    QCOMPARE(frames.count(), count);
    if (count > 0)
        QCOMPARE(frames.caption(), caption);
}

void tst_SnapreelFrames::aFolderWithADotIsNoFrameNumber()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("reel.00")));
    const SnapreelFrames frames(QDir(folder.path()).filePath(QStringLiteral("reel.00/x")));
    QCOMPARE(frames.count(), 0);
    QCOMPARE(frames.framePath(0), QString());
    QCOMPARE(SnapreelFrames::notASnapreelText(QStringLiteral("C:\\reels\\x.bmp")),
             QStringLiteral("C:\\reels\\x.bmp\r\n\r\nThis is not part of a Snapreel."));
}

QTEST_APPLESS_MAIN(tst_SnapreelFrames)
#include "tst_SnapreelFrames.moc"
