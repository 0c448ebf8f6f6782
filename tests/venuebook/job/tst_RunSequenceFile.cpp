#include "venuebook/job/RunSequenceFile.h"

#include "tests/venuebook/job/SiteFileJob.h"

#include <QTest>

using protocol::PacketForm;
using venuebook::job::WriteRunSequence;

class tst_RunSequenceFile : public QObject {
    Q_OBJECT

private slots:
    void runsTheTextFilesInTheirOrder_data();
    void runsTheTextFilesInTheirOrder();
};

void tst_RunSequenceFile::runsTheTextFilesInTheirOrder_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("labels");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("messages, then a counter target") << int(PacketForm::BracketEscape) << QByteArray("!\"1")
                                                     << QByteArray("]!Z01]\"E.DL!\"1]#017C]$");
    QTest::newRow("a label that is escaped") << int(PacketForm::BracketEscape) << QByteArray("1_")
                                             << QByteArray("]!Z01]\"E.DL1_5F]#0198]$");
    QTest::newRow("raw") << int(PacketForm::Raw) << QByteArray("!\"")
                         << QByteArray("\x01Z01\x02" "E.DL!\"\x03" "014B\x04");
    QTest::newRow("no labels") << int(PacketForm::BracketEscape) << QByteArray() << QByteArray("]!Z01]\"E.DL]#0108]$");
}

void tst_RunSequenceFile::runsTheTextFilesInTheirOrder()
{
    QFETCH(int, form);
    QFETCH(QByteArray, labels);
    QFETCH(QByteArray, file);
    SiteFileJob s(3, PacketForm(form));
    s.job.textLabels = labels;
    QVERIFY(WriteRunSequence(s.job));
    QCOMPARE(s.jobFile(QStringLiteral("run.seq")), file);
}

QTEST_GUILESS_MAIN(tst_RunSequenceFile)
#include "tst_RunSequenceFile.moc"
