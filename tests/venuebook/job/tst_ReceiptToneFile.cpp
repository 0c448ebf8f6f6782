#include "venuebook/job/ReceiptToneFile.h"

#include "tests/venuebook/job/SiteFileJob.h"

#include <QTest>

using protocol::PacketForm;
using venuebook::job::WriteReceiptTone;

class tst_ReceiptToneFile : public QObject {
    Q_OBJECT

private slots:
    void soundsTheSitesTone_data();
    void soundsTheSitesTone();
    void theRawFormOfATuneFileNamedNone();
};

void tst_ReceiptToneFile::soundsTheSitesTone_data()
{
    QTest::addColumn<int>("toneType");
    QTest::addColumn<QString>("tuneFile"); // "None", "missing", or a table file holding `codes`
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QByteArray>("commands"); // between the address field and the end
    QTest::addColumn<bool>("warned");

    QTest::newRow("single beep") << 1 << QStringLiteral("None") << QByteArray() << QByteArray("]\"E(0]#00A2") << false;
    QTest::newRow("three beeps") << 2 << QStringLiteral("None") << QByteArray() << QByteArray("]\"E(1]#00A3") << false;
    QTest::newRow("custom tone") << 4 << QStringLiteral("None") << QByteArray() << QByteArray("]\"E(2AF25]#0192")
                                 << false;
    QTest::newRow("tune file None") << 3 << QStringLiteral("None") << QByteArray() << QByteArray("]\"E(3]#00A5")
                                    << false;
    QTest::newRow("tune") << 3 << QStringLiteral("songs.tun") << QByteArray("c0n3")
                          << QByteArray("]\"E(3c0n3]#01D9]\"E(4c]#0109") << false;
    QTest::newRow("tune without its line ends") << 3 << QStringLiteral("lines.tun") << QByteArray("c\r\nn3\n")
                                                << QByteArray("]\"E(3cn3]#01A9]\"E(4c]#0109") << false;
    QTest::newRow("empty tune") << 3 << QStringLiteral("empty.tun") << QByteArray()
                                << QByteArray("]\"E(3]#00A5]\"E(4]#00A6") << false;
    QTest::newRow("tune file missing") << 3 << QStringLiteral("missing") << QByteArray()
                                       << QByteArray("]\"E(3]#00A5") << true;
    QTest::newRow("unknown tone") << 7 << QStringLiteral("None") << QByteArray() << QByteArray("]\"E(]#0072") << false;
}

void tst_ReceiptToneFile::soundsTheSitesTone()
{
    QFETCH(int, toneType);
    QFETCH(QString, tuneFile);
    QFETCH(QByteArray, codes);
    QFETCH(QByteArray, commands);
    QFETCH(bool, warned);
    SiteFileJob s(3, PacketForm::BracketEscape);
    s.site.toneType = toneType;
    s.site.toneFrequency = 175;
    s.site.toneDuration = 2;
    s.site.toneRepeat = 5;
    if (tuneFile == QLatin1String("None"))
        s.site.tuneFile = "none";
    else if (tuneFile == QLatin1String("missing"))
        s.site.tuneFile = s.missingInput(QStringLiteral("gone.tun"));
    else
        s.site.tuneFile = s.table(tuneFile, codes);

    QVERIFY(WriteReceiptTone(s.job));
    QCOMPARE(s.jobFile(QStringLiteral("receipt.bp")), "]!Z01" + commands + "]$");
    QCOMPARE(s.host.warnings, warned ? SiteFileJob::errorReading(s.site.tuneFile) : QStringList());
}

void tst_ReceiptToneFile::theRawFormOfATuneFileNamedNone()
{
    SiteFileJob s(1, PacketForm::Raw);
    s.site.toneType = 3;
    QVERIFY(WriteReceiptTone(s.job));
    QCOMPARE(s.jobFile(QStringLiteral("receipt.bp")), QByteArray("\x01Z01\x02" "E(3\x03" "00A5\x04"));
}

QTEST_GUILESS_MAIN(tst_ReceiptToneFile)
#include "tst_ReceiptToneFile.moc"
