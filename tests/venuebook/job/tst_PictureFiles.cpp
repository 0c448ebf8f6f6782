#include "venuebook/job/BitmapFile.h"
#include "venuebook/job/DotsPicture.h"
#include "venuebook/job/JobHooks.h"
#include "venuebook/job/PictureEntries.h"
#include "venuebook/job/PictureFiles.h"
#include "venuebook/job/ReadMessageFile.h"
#include "suite/message/MswFile.h"

#include "protocol/SignPacket.h"

#include "tests/platform/FifoFile.h"
#include "tests/venuebook/job/SiteFileJob.h"
#include "tests/venuebook/job/TestBitmap.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

using namespace venuebook::job;
using protocol::PacketForm;

namespace {

const QList<testbitmap::Colour> ThreeColours = {0x000000, 0xFF0000, 0x00FF00};

// A DOTS packet in the raw form: SOH, the address, STX, the command and its data, ETX, the
// checksum, EOT.
QByteArray rawPacket(const QByteArray &command)
{
    return "\x01Z01\x02" + command + '\x03' + protocol::PacketChecksum(command) + '\x04';
}

QByteArray calls(JobState &job, void (*writer)(JobState &, protocol::SignPacket &, qsizetype &))
{
    protocol::SignPacket out(job.form);
    qsizetype position = 0;
    writer(job, out, position);
    return out.bytes();
}

PictureEntry still(const QByteArray &path, bool fullColour = false)
{
    return PictureEntry{path, {}, 0, false, false, fullColour};
}

} // namespace

class tst_PictureFiles : public QObject {
    Q_OBJECT

private slots:
    void smallPictureWithoutExtendedMemory();
    void largePictureWithExtendedMemory();
    void pictureKinds_data();
    void pictureKinds();
    void runsOfEqualPixels_data();
    void runsOfEqualPixels();
    void monochromeBitmapRowsAndColours();
    void paletteIndexesPastThePaletteAreUnlit();
    void refusedBitmaps_data();
    void refusedBitmaps();
    void picturesThatAreNoRegularFile_data();
    void picturesThatAreNoRegularFile();
    void pictureLabelsSkipZeroAndQuestionMark_data();
    void pictureLabelsSkipZeroAndQuestionMark();
    void labelsUsedUpRefuseSmallPictures();
    void samePictureInTwoMessagesIsWrittenOnce();
    void refusedPictureIsToldOnce();
    void animatedGifThroughTheConverter();
    void pictureConvertedTwiceLeavesNoFrameFiles();
    void failedConversionTellsAndDeletesItsFrames();
    void refusedMessageLeavesNoFrameFiles();
    void numberedPictures();
    void numberedPicturesWithoutTheirFirstFile_data();
    void numberedPicturesWithoutTheirFirstFile();
    void numberedPictureNames_data();
    void numberedPictureNames();
};

void tst_PictureFiles::smallPictureWithoutExtendedMemory()
{
    SiteFileJob s(1, PacketForm::Raw);
    // Rows from the top: red red green / off green red.
    const QByteArray bmp = testbitmap::bitmap(4, 3, {{1, 1, 2}, {0, 2, 1}}, ThreeColours);
    s.job.pictureList = {still(s.input(QStringLiteral("logo.bmp"), bmp))};

    QCOMPARE(calls(s.job, EmitPictureCall), QByteArray("\x14!"));
    QCOMPARE(s.jobFile(QStringLiteral("00000001.qvg")), rawPacket("I!0203112\r021\r"));
    QCOMPARE(s.job.pictureEntries, QByteArray("!DL02034000"));
    QCOMPARE(s.job.nextPictureLabel, '"');
    QCOMPARE(s.job.pictureList[0].callName, QByteArray("!"));
    QCOMPARE(s.host.shownNames.first(), QByteArray("logo.bmp"));
    QVERIFY(s.host.warnings.isEmpty());
}

void tst_PictureFiles::largePictureWithExtendedMemory()
{
    SiteFileJob s(3, PacketForm::BracketEscape);
    s.job.largePictures = true;
    // 20 rows of 6 red dots: one run each.
    s.job.pictureList = {still(s.input(QStringLiteral("tall.bmp"), testbitmap::filled(8, 6, 20, 1, ThreeColours)))};

    QCOMPARE(calls(s.job, EmitPictureCall), QByteArray("]?L00000001 0000"));
    QByteArray rows;
    for (int r = 0; r < 20; ++r)
        rows += "]105" "1" "]-";
    const QByteArray qvg = s.jobFile(QStringLiteral("00000001.qvg"));
    QVERIFY2(qvg.startsWith("]!Z01]\"M00000001 00140006" + rows + "]#"), qvg.constData());
    QCOMPARE(protocol::decode(qvg), rawPacket("M00000001 00140006" + QByteArray("\x11" "05" "1\r").repeated(20)));
    QCOMPARE(s.job.largePictureEntries, QByteArray("00000001 L00140006040000"));
    QVERIFY(s.job.pictureEntries.isEmpty());
    QCOMPARE(s.job.nextPictureLabel, '!');
}

void tst_PictureFiles::pictureKinds_data()
{
    QTest::addColumn<bool>("largePictures");
    QTest::addColumn<bool>("fullColour");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("call");

    QTest::newRow("10 rows, no extended memory") << false << false << 4 << 10 << QByteArray("I!0A04") << QByteArray("\x14!");
    QTest::newRow("16 rows, extended memory") << true << false << 4 << 16 << QByteArray("I!1004") << QByteArray("\x14!");
    QTest::newRow("17 rows, extended memory") << true << false << 4 << 17 << QByteArray("M00000001 00110004")
                                              << QByteArray("\x1FL00000001 0000");
    QTest::newRow("10 rows, full colour") << true << true << 4 << 10 << QByteArray("K00000001 000A0004")
                                          << QByteArray("\x1FP00000001 0000");
    // Two size digits cannot hold the width: the picture goes large however few its rows.
    QTest::newRow("10 rows, 300 wide") << true << false << 300 << 10 << QByteArray("M00000001 000A012C")
                                       << QByteArray("\x1FL00000001 0000");
    QTest::newRow("255 wide, no extended memory") << false << false << 255 << 2 << QByteArray("I!02FF")
                                                  << QByteArray("\x14!");
}

void tst_PictureFiles::pictureKinds()
{
    QFETCH(bool, largePictures);
    QFETCH(bool, fullColour);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, call);
    SiteFileJob s(4, PacketForm::Raw);
    s.job.largePictures = largePictures;
    s.job.fullColour = fullColour;
    s.job.pictureList = {still(s.input(QStringLiteral("p.bmp"), testbitmap::filled(8, width, height, 2, ThreeColours)),
                               fullColour)};

    QCOMPARE(calls(s.job, EmitPictureCall), call);
    QVERIFY(s.host.warnings.isEmpty());
    QVERIFY(protocol::decode(s.jobFile(QStringLiteral("00000001.qvg"))).startsWith("\x01Z01\x02" + header));
}

void tst_PictureFiles::runsOfEqualPixels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<quint32>>("pixels");
    QTest::addColumn<QByteArray>("row");

    const auto run = [](int n, quint32 pixel) { return QList<quint32>(n, pixel); };
    QTest::newRow("300 in a large row") << int(DotsKind::Large) << run(300, '1') << QByteArray("\x11" "FF1\x11" "2B1\r");
    QTest::newRow("256 in a large row") << int(DotsKind::Large) << run(256, '1') << QByteArray("\x11" "FF1\r");
    QTest::newRow("257 in a large row") << int(DotsKind::Large) << run(257, '1') << QByteArray("\x11" "FF11\r");
    QTest::newRow("5 in a large row") << int(DotsKind::Large) << run(5, '3') << QByteArray("\x11" "043\r");
    QTest::newRow("4 in a large row") << int(DotsKind::Large) << run(4, '3') << QByteArray("3333\r");
    QTest::newRow("small pictures have no runs") << int(DotsKind::Small) << run(7, '2') << QByteArray("2222222\r");
    QTest::newRow("3 in an RGB row") << int(DotsKind::Rgb) << run(3, 0xFF8000) << QByteArray("\x11" "02FF8000\r");
    QTest::newRow("2 in an RGB row") << int(DotsKind::Rgb) << run(2, 0x0000FF) << QByteArray("0000FF0000FF\r");
    QTest::newRow("mixed large row") << int(DotsKind::Large) << (run(6, '1') + run(2, '0') + run(5, '2'))
                                     << QByteArray("\x11" "051" "00" "\x11" "042\r");
}

void tst_PictureFiles::runsOfEqualPixels()
{
    QFETCH(int, kind);
    QFETCH(QList<quint32>, pixels);
    QFETCH(QByteArray, row);
    const QByteArray name = DotsKind(kind) == DotsKind::Small ? "!" : "00000001 ";
    DotsPicture picture(PacketForm::Raw, "Z01", DotsKind(kind), name, 2, int(pixels.size()));
    for (int r = 0; r < 2; ++r) {
        for (const quint32 pixel : pixels)
            picture.pixel(pixel);
        picture.rowEnd();
    }
    const QByteArray packet = picture.finish();
    // Runs end with their row.
    QVERIFY2(packet.contains(row + row), packet.toHex().constData());
}

void tst_PictureFiles::monochromeBitmapRowsAndColours()
{
    // 33 dots: 2 x 32 bits, so 8 bytes a row. The drawing of a black-on-white bitmap has its
    // bits clear and lights red.
    QList<quint32> top(33, 1);
    top[0] = 0;
    top[32] = 0;
    const QByteArray bytes = testbitmap::bitmap(1, 33, {top, QList<quint32>(33, 1)},
                                                {0x000000, 0xFFFFFF});
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    BitmapFile bitmap;
    QCOMPARE(bitmap.open(device, false), BitmapFault::None);
    QCOMPARE(bitmap.rowSize(), qint64(8));
    QList<quint32> expected(33, '0');
    expected[0] = '1';
    expected[32] = '1';
    QCOMPARE(bitmap.row(0), expected);
    QCOMPARE(bitmap.row(1), QList<quint32>(33, '0'));

    QCOMPARE(bitmap.open(device, true), BitmapFault::None);
    QCOMPARE(bitmap.row(0)[0], 0xFF0000u);
    QCOMPARE(bitmap.row(0)[1], 0u);
}

void tst_PictureFiles::paletteIndexesPastThePaletteAreUnlit()
{
    // Two colours in the palette, a pixel of index 7.
    const QByteArray bytes = testbitmap::bitmap(4, 2, {{1, 7}}, {0x000000, 0xFF0000});
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    BitmapFile bitmap;
    QCOMPARE(bitmap.open(device, false), BitmapFault::None);
    QCOMPARE(bitmap.row(0), (QList<quint32>{'1', '0'}));
}

void tst_PictureFiles::refusedBitmaps_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("largePictures");
    QTest::addColumn<QString>("message");

    const QByteArray good = testbitmap::filled(8, 4, 4, 1, ThreeColours);
    const auto patched32 = [&](int at, quint32 value) {
        QByteArray bytes = good;
        testbitmap::putU32(bytes, at, value);
        return bytes;
    };
    const auto patched16 = [&](int at, quint16 value) {
        QByteArray bytes = good;
        testbitmap::putU16(bytes, at, value);
        return bytes;
    };
    const QString notBitmap = QStringLiteral("The file %1 is not a .bmp or a .gif file.\nOnly .bmp or .gif files are "
                                             "allowed as graphics.");
    const QString unsupported = QStringLiteral("The file %1 is an unsupported .bmp format.");
    const QString extended = QStringLiteral("Extended memory required for RGB pictures or pictures with more than "
                                            "255 columns or rows.\r\nFile: %1");

    QTest::newRow("not BM") << QByteArray("GIF89a" + good.mid(6)) << false << notBitmap;
    QTest::newRow("one byte") << QByteArray("B") << false << notBitmap;
    QTest::newRow("header cut short") << good.left(30) << false << unsupported;
    QTest::newRow("core header") << patched32(14, 12) << false << unsupported;
    QTest::newRow("compressed") << patched32(30, 1) << false
                                << QStringLiteral("The file %1 is a compressed .bmp.\nOnly non-compressed .bmp files "
                                                  "are supported.");
    QTest::newRow("24 bits, colour codes") << testbitmap::filled(24, 2, 2, 0xFF0000, {}) << false
                                           << QStringLiteral("The file %1 is a true-color .bmp.\nOnly 2, 16, and 256 "
                                                             "color .bmp files are supported prior to Tarsel 3.0 "
                                                             "protocol.");
    QTest::newRow("16 bits") << patched16(28, 16) << false << unsupported;
    QTest::newRow("32 bits") << patched16(28, 32) << false << unsupported;
    QTest::newRow("no bits") << patched16(28, 0) << false << unsupported;
    QTest::newRow("width 0") << patched32(18, 0) << false << unsupported;
    QTest::newRow("negative height") << patched32(22, quint32(-4)) << false << unsupported;
    QTest::newRow("wider than four digits") << patched32(18, 0x10000) << true << unsupported;
    QTest::newRow("pixel offset past the end") << patched32(10, 0x7FFFFFF0) << false << unsupported;
    QTest::newRow("pixel offset inside the header") << patched32(10, 20) << false << unsupported;
    QTest::newRow("pixels cut short") << good.left(good.size() - 1) << false << unsupported;
    QTest::newRow("taller than 255 rows") << patched32(22, 256) << false << extended;
    QTest::newRow("wider than 255 columns") << patched32(18, 256) << false << extended;
}

void tst_PictureFiles::refusedBitmaps()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, largePictures);
    QFETCH(QString, message);
    SiteFileJob s(3, PacketForm::BracketEscape);
    s.job.largePictures = largePictures;
    // Large enough for a 256-wide picture that really holds its pixels.
    if (message.startsWith(QStringLiteral("Extended")))
        bytes += QByteArray(256 * 256 * 4, '\0');
    const QByteArray path = s.input(QStringLiteral("bad.bmp"), bytes);
    s.job.pictureList = {still(path)};

    QCOMPARE(calls(s.job, EmitPictureCall), QByteArray());
    QCOMPARE(s.host.warnings, QStringList{message.arg(QString::fromLocal8Bit(path))});
    QVERIFY(s.jobFiles().isEmpty());
    QVERIFY(s.job.pictureEntries.isEmpty());
    QVERIFY(s.job.largePictureEntries.isEmpty());
    QCOMPARE(s.job.pictureCursor, qsizetype(1));
}

void tst_PictureFiles::picturesThatAreNoRegularFile_data()
{
    QTest::addColumn<QString>("found"); // what is in the picture's place
    QTest::addColumn<QString>("why");   // what the user is told after the file's name
    QTest::newRow("a FIFO") << QStringLiteral("FIFO") << QStringLiteral(" is a FIFO, not a regular file.");
    QTest::newRow("a link to a device") << QStringLiteral("device link")
                                        << QStringLiteral(" is a device, not a regular file.");
    QTest::newRow("a converter frame file that is a link")
        << QStringLiteral("frame link") << QStringLiteral(" is a symbolic link, not a regular file.");
    QTest::newRow("the first numbered picture a FIFO")
        << QStringLiteral("numbered FIFO") << QStringLiteral(" is a FIFO, not a regular file.");
}

void tst_PictureFiles::picturesThatAreNoRegularFile()
{
    QFETCH(QString, found);
    QFETCH(QString, why);
    SiteFileJob s(1, PacketForm::Raw);
    const QByteArray picture = testbitmap::filled(8, 1, 1, 1, ThreeColours);
    const QByteArray path = s.missingInput(found == QStringLiteral("numbered FIFO") ? QStringLiteral("run00.bmp")
                                                                                   : QStringLiteral("logo.bmp"));
    const QString name = QString::fromLocal8Bit(path);
    std::optional<FifoFile> fifo;
    if (found.endsWith(QStringLiteral("FIFO"))) {
        fifo.emplace(name);
        QVERIFY(fifo->made());
    } else {
        QVERIFY(QFile::link(found == QStringLiteral("device link") ? QStringLiteral("/dev/zero")
                                                                   : QString::fromLocal8Bit(s.input(QStringLiteral("own.bmp"), picture)),
                            name));
    }
    const auto write = [&] {
        if (found == QStringLiteral("numbered FIFO")) {
            AddNumberedPictures(s.job, path + ",1,1");
            return calls(s.job, EmitAnimationFrames);
        }
        PictureEntry entry = still(path);
        entry.deleteAfterUse = found == QStringLiteral("frame link");
        s.job.pictureList = {entry};
        return calls(s.job, EmitPictureCall);
    };
    bool atOnce = true;
    const QByteArray written = fifo ? fifo->returnsAtOnce(write, &atOnce) : write();
    QVERIFY(atOnce);
    QCOMPARE(written, QByteArray());
    QCOMPARE(s.host.warnings, QStringList{QStringLiteral("The file %1 could not be opened.\r\n%1").arg(name) + why});
    QVERIFY(s.jobFiles().isEmpty());
}

void tst_PictureFiles::pictureLabelsSkipZeroAndQuestionMark_data()
{
    QTest::addColumn<char>("label");
    QTest::addColumn<char>("next");
    QTest::newRow("!") << '!' << '"';
    QTest::newRow("/") << '/' << '1';
    QTest::newRow(">") << '>' << '@';
    QTest::newRow("~") << '~' << '\x7F';
}

void tst_PictureFiles::pictureLabelsSkipZeroAndQuestionMark()
{
    QFETCH(char, label);
    QFETCH(char, next);
    QCOMPARE(followingPictureLabel(label), next);
}

void tst_PictureFiles::labelsUsedUpRefuseSmallPictures()
{
    SiteFileJob s(1, PacketForm::Raw);
    s.job.nextPictureLabel = '\x7F';
    const QByteArray bmp = testbitmap::filled(8, 2, 2, 1, ThreeColours);
    const QByteArray first = s.input(QStringLiteral("a.bmp"), bmp);
    const QByteArray second = s.input(QStringLiteral("b.bmp"), bmp);
    s.job.pictureList = {still(first), still(second)};

    QCOMPARE(calls(s.job, EmitPictureCall), QByteArray("\x14\x7F"));
    QCOMPARE(calls(s.job, EmitPictureCall), QByteArray());
    QCOMPARE(s.host.warnings, QStringList{QStringLiteral("Maximum number of dots pictures exceeded.\r\nFile: ")
                                          + QString::fromLocal8Bit(second)});
    QCOMPARE(s.jobFiles(), QStringList{QStringLiteral("00000001.qvg")});

    // A large picture needs no label.
    s.job.largePictures = true;
    s.job.fullColour = true;
    s.job.pictureList.append(still(s.input(QStringLiteral("c.bmp"), bmp), true));
    QCOMPARE(calls(s.job, EmitPictureCall), QByteArray("\x1FP00000003 0000"));
}

void tst_PictureFiles::samePictureInTwoMessagesIsWrittenOnce()
{
    SiteFileJob s(1, PacketForm::Raw);
    const QByteArray path = s.input(QStringLiteral("logo.bmp"), testbitmap::filled(8, 2, 2, 1, ThreeColours));
    const QByteArray other = s.input(QStringLiteral("other.bmp"), testbitmap::filled(8, 2, 2, 2, ThreeColours));
    s.job.pictureList = {still(path), still(other), still(path)};

    QCOMPARE(calls(s.job, EmitPictureCall), QByteArray("\x14!"));
    QCOMPARE(calls(s.job, EmitPictureCall), QByteArray("\x14\""));
    QCOMPARE(calls(s.job, EmitPictureCall), QByteArray("\x14!"));
    QCOMPARE(s.jobFiles(), (QStringList{QStringLiteral("00000001.qvg"), QStringLiteral("00000002.qvg")}));
    QCOMPARE(s.job.pictureEntries, QByteArray("!DL02024000\"DL02024000"));
    QCOMPARE(s.job.nextPictureLabel, '#');
}

void tst_PictureFiles::refusedPictureIsToldOnce()
{
    SiteFileJob s(1, PacketForm::Raw);
    const QByteArray missing = s.missingInput(QStringLiteral("gone.bmp"));
    s.job.pictureList = {still(missing), still(missing)};
    QCOMPARE(calls(s.job, EmitPictureCall), QByteArray());
    QCOMPARE(calls(s.job, EmitPictureCall), QByteArray());
    QCOMPARE(s.host.warnings,
             QStringList{QStringLiteral("The file %1 could not be opened.").arg(QString::fromLocal8Bit(missing))});
}

void tst_PictureFiles::animatedGifThroughTheConverter()
{
    SiteFileJob s(3, PacketForm::Raw);
    s.job.largePictures = true;
    const QByteArray gif = testgifframes::gif(3, 2, ThreeColours, {{1, 5}, {2, 50}, {1, 0}});
    const QByteArray path = s.input(QStringLiteral("anim.gif"), gif);
    RunPictureConverter(s.job, path);
    QCOMPARE(s.job.pictureList.size(), qsizetype(3));
    QVERIFY(s.host.warnings.isEmpty());

    QCOMPARE(calls(s.job, EmitConvertedPicture), QByteArray("\x1F" "C00000001 0001\x1F" "C00000002 0005"
                                                            "\x1F" "C00000003 0001"));
    QCOMPARE(s.jobFiles(), (QStringList{QStringLiteral("00000001.qvg"), QStringLiteral("00000002.qvg"),
                                        QStringLiteral("00000003.qvg")}));
    QCOMPARE(protocol::decode(s.jobFile(QStringLiteral("00000002.qvg"))), rawPacket("M00000002 00020003222\r222\r"));
    for (int frame = 0; frame < 3; ++frame)
        QVERIFY(!QFile::exists(QString::fromLocal8Bit(convertedFramePath(path, frame))));
}

void tst_PictureFiles::pictureConvertedTwiceLeavesNoFrameFiles()
{
    SiteFileJob s(1, PacketForm::Raw);
    const QByteArray gif = testgifframes::gif(2, 2, ThreeColours, {{1, 40}});
    const QByteArray path = s.input(QStringLiteral("still.gif"), gif);
    // Two messages: each is read, then written.
    RunPictureConverter(s.job, path);
    QCOMPARE(calls(s.job, EmitConvertedPicture), QByteArray("\x14!"));
    RunPictureConverter(s.job, path);
    QVERIFY(QFile::exists(QString::fromLocal8Bit(convertedFramePath(path, 0))));
    QCOMPARE(calls(s.job, EmitConvertedPicture), QByteArray("\x14!"));
    QVERIFY(!QFile::exists(QString::fromLocal8Bit(convertedFramePath(path, 0))));
    QCOMPARE(s.jobFiles(), QStringList{QStringLiteral("00000001.qvg")});
    QCOMPARE(s.jobFile(QStringLiteral("00000001.qvg")), rawPacket("I!020211\r11\r"));
}

void tst_PictureFiles::failedConversionTellsAndDeletesItsFrames()
{
    SiteFileJob s(1, PacketForm::Raw);
    // A GIF without an image; a frame file of an earlier conversion lies beside it.
    const QByteArray path = s.input(QStringLiteral("empty.gif"), QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00\x3B", 14));
    const QByteArray stale = s.input(QStringLiteral("empty.000"), QByteArray("\x01\x00\x00\x01\x00\x01\x00" "1", 8));
    RunPictureConverter(s.job, path);
    QCOMPARE(s.host.warnings, QStringList{QStringLiteral("GIF file is empty.\r\nFile: ") + QString::fromLocal8Bit(path)});
    QVERIFY(!QFile::exists(QString::fromLocal8Bit(stale)));
    QCOMPARE(s.job.pictureList.size(), qsizetype(1));
    QVERIFY(s.job.pictureList[0].path.isEmpty());
    QVERIFY(s.job.pictureList[0].lastFrame);

    // The entry without a frame is passed over, and the code after it keeps its picture.
    const QByteArray bmp = s.input(QStringLiteral("next.bmp"), testbitmap::filled(8, 1, 1, 1, ThreeColours));
    s.job.pictureList.append(still(bmp));
    QCOMPARE(calls(s.job, EmitConvertedPicture), QByteArray());
    QCOMPARE(calls(s.job, EmitPictureCall), QByteArray("\x14!"));
}

void tst_PictureFiles::refusedMessageLeavesNoFrameFiles()
{
    SiteFileJob s(1, PacketForm::Raw);
    const QByteArray gif = s.input(QStringLiteral("dot.gif"), testgifframes::gif(1, 1, ThreeColours, {{1, 0}}));
    suite::message::MessageLine line;
    line.cells = {suite::message::MessageCell::picture("642" + gif),
                  suite::message::MessageCell::picture("627" + s.missingInput(QStringLiteral("gone.msw")))};
    suite::message::Message message;
    message.lines = {line};
    const QString path = QString::fromLocal8Bit(s.input(QStringLiteral("outer.msw"),
                                                        suite::message::writeMessage(message).bytes));

    QCOMPARE(ReadMessageFile(s.job, path), qsizetype(0));
    QVERIFY(s.job.pictureList.isEmpty());
    QVERIFY(!QFile::exists(QString::fromLocal8Bit(convertedFramePath(gif, 0))));
}

void tst_PictureFiles::numberedPictures()
{
    SiteFileJob s(3, PacketForm::Raw);
    s.job.largePictures = true;
    const QByteArray bmp = testbitmap::filled(8, 2, 1, 1, ThreeColours);
    const QByteArray first = s.input(QStringLiteral("run00.bmp"), bmp);
    s.input(QStringLiteral("run01.bmp"), bmp);
    s.input(QStringLiteral("run02.bmp"), testbitmap::filled(8, 2, 1, 2, ThreeColours));
    s.input(QStringLiteral("run04.bmp"), bmp); // after a gap: not part of the run
    QByteArray argument = first;
    argument[argument.lastIndexOf('.') - 1] = '7'; // the message may name any file of the run
    AddNumberedPictures(s.job, argument + ",3,20");

    QCOMPARE(s.job.pictureList.size(), qsizetype(3));
    QCOMPARE(calls(s.job, EmitAnimationFrames), QByteArray("\x1F" "C00000001 0003\x1F" "C00000002 0003"
                                                           "\x1F" "C00000003 0014"));
    QCOMPARE(s.job.pictureCursor, qsizetype(3));
    QVERIFY(QFile::exists(QString::fromLocal8Bit(first))); // pictures of the user are kept
}

void tst_PictureFiles::numberedPicturesWithoutTheirFirstFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no 00 file") << QStringLiteral("run05.bmp") << QStringLiteral("run00.bmp");
    // No room for the two digits: nothing is numbered, and nothing read.
    QTest::newRow("one character before the dot") << QStringLiteral("a.bmp") << QStringLiteral("a.bmp");
}

void tst_PictureFiles::numberedPicturesWithoutTheirFirstFile()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    SiteFileJob s(1, PacketForm::Raw);
    s.input(QStringLiteral("run05.bmp"), testbitmap::filled(8, 2, 1, 1, ThreeColours));
    s.input(QStringLiteral("a.bmp"), testbitmap::filled(8, 2, 1, 1, ThreeColours));
    AddNumberedPictures(s.job, s.missingInput(name) + ",1,1");
    QCOMPARE(calls(s.job, EmitAnimationFrames), QByteArray());
    QCOMPARE(s.host.warnings, QStringList{QStringLiteral("The file %1 could not be opened.")
                                              .arg(QString::fromLocal8Bit(s.missingInput(shown)))});
    QVERIFY(s.jobFiles().isEmpty());

    s.host.warnings.clear();
    AddNumberedPictures(s.job, QByteArray("x") + ",1,1");
    QCOMPARE(calls(s.job, EmitAnimationFrames), QByteArray());
    QCOMPARE(s.host.warnings, QStringList{QStringLiteral("The file x could not be opened.")});
}

void tst_PictureFiles::numberedPictureNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("next");
    QTest::newRow("units") << QByteArray("a/b00.bmp") << QByteArray("a/b01.bmp");
    QTest::newRow("tens") << QByteArray("a/b09.bmp") << QByteArray("a/b10.bmp");
    QTest::newRow("last") << QByteArray("a/b99.bmp") << QByteArray();
}

void tst_PictureFiles::numberedPictureNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, next);
    QCOMPARE(nextNumberedPicture(name).value_or(QByteArray()), next);
    QCOMPARE(firstNumberedPicture("a/b42.bmp").value_or(QByteArray()), QByteArray("a/b00.bmp"));
    QVERIFY(!firstNumberedPicture("b.bmp"));
    QVERIFY(!firstNumberedPicture("bmp"));
    QVERIFY(!firstNumberedPicture("pictures/a.bmp"));
    QVERIFY(!firstNumberedPicture("pics.d/anim"));
}

QTEST_GUILESS_MAIN(tst_PictureFiles)
#include "tst_PictureFiles.moc"
