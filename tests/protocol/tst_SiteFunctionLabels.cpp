#include "protocol/CommandCode.h"
#include "protocol/SignPacket.h"
#include "protocol/SpecialFunctionLabel.h"

#include <QTest>

using namespace protocol;

// The labels of the site files and of the compressed transfer, checked against commands whose
// checksums the job files are known to carry.
class tst_SiteFunctionLabels : public QObject {
    Q_OBJECT
private slots:
    void checksums_data();
    void checksums();
};

void tst_SiteFunctionLabels::checksums_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("checksum");

    // Sums of STX + "E" + label given with the file layouts: "E>" 0x85, "E5" 0x7C, "E2" 0x79,
    // "E.DL" 0x105, "E$" 0x6B, "E(" 0x6F; then + the data + ETX.
    QTest::newRow("automode table, empty") << QByteArray(SpecialFunctionLabel::AutomodeTable)
                                           << QByteArray() << QByteArray("0088");
    QTest::newRow("counters") << QByteArray(SpecialFunctionLabel::Counters) << QByteArray(225, '\0')
                              << QByteArray("007F");
    QTest::newRow("run day table") << QByteArray(SpecialFunctionLabel::RunDayTable)
                                   << QByteArray("!A1") << QByteArray("010F");
    QTest::newRow("run sequence") << QByteArray(SpecialFunctionLabel::RunSequence) << QByteArray("DL!")
                                  << QByteArray("0129");
    QTest::newRow("memory configuration, keyboard entry")
        << QByteArray(SpecialFunctionLabel::MemoryConfiguration) << QByteArray("AAU000AFF00")
        << QByteArray("0302");
    QTest::newRow("single beep") << QByteArray(SpecialFunctionLabel::Beeper) << QByteArray("0")
                                 << QByteArray("00A2");
    // STX + "E" + label + data + ETX, added up here.
    QTest::newRow("temperature offset") << QByteArray(SpecialFunctionLabel::TemperatureOffset)
                                        << QByteArray("-3") << QByteArray("00FE");
    QTest::newRow("large picture table") << QByteArray(SpecialFunctionLabel::LargePictureTable)
                                         << QByteArray() << QByteArray("0082");
    QTest::newRow("brightness 50 with photocell") << QByteArray(SpecialFunctionLabel::DimmingRegister)
                                                  << QByteArray("150") << QByteArray("0120");
    QTest::newRow("dimming never") << QByteArray(SpecialFunctionLabel::DimTimes) << QByteArray("FEFE")
                                   << QByteArray("018F");
    QTest::newRow("start of compressed data")
        << QByteArray(SpecialFunctionLabel::StartOfCompressedData) << QByteArray("0")
        << QByteArray("00ED");
}

void tst_SiteFunctionLabels::checksums()
{
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, checksum);
    QCOMPARE(label.size(), 1);
    QCOMPARE(PacketChecksum(CommandCode::WriteSpecialFunction + label + data), checksum);
}

QTEST_GUILESS_MAIN(tst_SiteFunctionLabels)
#include "tst_SiteFunctionLabels.moc"
