#include "tallyhub/engine/CompressedFrames.h"

#include <QRandomGenerator>
#include <QTest>

#include <zlib.h>

using namespace tallyhub;

class tst_CompressedFrames : public QObject {
    Q_OBJECT
private slots:
    void theFramesEndByTheHeadersForm_data();
    void theFramesEndByTheHeadersForm();
    void thePacketHeaderCarriesTheLength_data();
    void thePacketHeaderCarriesTheLength();
    void onlySmallFilesOtherThanTablesAreDeflated_data();
    void onlySmallFilesOtherThanTablesAreDeflated();
    void theDeflatedFormInflatesToTheFile();
    void aFileThatDoesNotDeflateIntoTheLimitIsLeftAlone();
};

void tst_CompressedFrames::theFramesEndByTheHeadersForm_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("startFrame");
    QTest::newRow("raw") << QByteArray("\x01Z01\x02") << QByteArray("\x01Z01\x02" "Es0\x04");
    QTest::newRow("bracket") << QByteArray("]!Z01]\"") << QByteArray("]!Z01]\"Es0]$");
    QTest::newRow("hex ends with EOT itself") << QByteArray("_01Z01_02") << QByteArray("_01Z01_02Es0\x04");
}

void tst_CompressedFrames::theFramesEndByTheHeadersForm()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, startFrame);
    QCOMPARE(compressionStartFrame(header), startFrame);
    QCOMPARE(compressedEndMark(header), startFrame.sliced(header.size() + 3));
}

void tst_CompressedFrames::thePacketHeaderCarriesTheLength_data()
{
    QTest::addColumn<bool>("acknowledge");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QByteArray>("packetHeader");
    QTest::newRow("acknowledged") << true << qint64(0x1A3) << QByteArray("\x01Z01\x02Q001A3");
    QTest::newRow("not acknowledged") << false << qint64(5) << QByteArray("\x01Z01\x02q00005");
    QTest::newRow("the largest") << true << qint64(127999) << QByteArray("\x01Z01\x02Q1F3FF");
}

void tst_CompressedFrames::thePacketHeaderCarriesTheLength()
{
    QFETCH(bool, acknowledge);
    QFETCH(qint64, length);
    QFETCH(QByteArray, packetHeader);
    QCOMPARE(compressedPacketHeader("\x01Z01\x02", acknowledge, length), packetHeader);
}

void tst_CompressedFrames::onlySmallFilesOtherThanTablesAreDeflated_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("deflated");
    QTest::newRow("a message") << "msg1.txt" << qint64(500) << true;
    QTest::newRow("just below the limit") << "msg1.txt" << qint64(127999) << true;
    QTest::newRow("at the limit") << "msg1.txt" << qint64(128000) << false;
    QTest::newRow("config.tbl") << "config.tbl" << qint64(500) << false;
    QTest::newRow("run.seq") << "run.seq" << qint64(500) << false;
    QTest::newRow("compared with case") << "CONFIG.TBL" << qint64(500) << true;
}

void tst_CompressedFrames::onlySmallFilesOtherThanTablesAreDeflated()
{
    QFETCH(QString, fileName);
    QFETCH(qint64, size);
    QFETCH(bool, deflated);
    QCOMPARE(isCompressible(fileName, size), deflated);
}

void tst_CompressedFrames::theDeflatedFormInflatesToTheFile()
{
    const QByteArray file = QByteArray("\x01Z01\x02" "AAhello hello hello\x04").repeated(50);
    const std::optional<QByteArray> packed = deflated(file);
    QVERIFY(packed);
    QVERIFY(packed->size() < file.size());
    QByteArray back(file.size(), '\0');
    uLongf backLength = uLongf(back.size());
    QCOMPARE(uncompress(reinterpret_cast<Bytef *>(back.data()), &backLength,
                        reinterpret_cast<const Bytef *>(packed->constData()), uLong(packed->size())),
             Z_OK);
    QCOMPARE(back.left(qsizetype(backLength)), file);
}

void tst_CompressedFrames::aFileThatDoesNotDeflateIntoTheLimitIsLeftAlone()
{
    QByteArray noise(CompressLimit - 1, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &c : noise)
        c = char(generator.bounded(256));
    QVERIFY(!deflated(noise));
}

QTEST_APPLESS_MAIN(tst_CompressedFrames)
#include "tst_CompressedFrames.moc"
