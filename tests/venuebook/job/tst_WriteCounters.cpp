#include "venuebook/job/WriteCounters.h"

#include "tests/venuebook/job/HandBuiltMsw.h"
#include "tests/venuebook/job/SiteFileJob.h"

#include <QTest>

using protocol::PacketForm;
using venuebook::job::WriteCounters;

namespace {

// Five counter records as the counter file holds them, the first bytes being ones a sign
// takes as they are but a text would not survive.
QByteArray records()
{
    return QByteArray("\x00\xFE\xFF", 3) + QByteArray(222, '1');
}

// A counter file of the records and the five target paths, each one archived string.
QByteArray counterFile(const QByteArray &recordBytes, const QList<QByteArray> &paths)
{
    QByteArray bytes = recordBytes;
    for (const QByteArray &path : paths)
        bytes += char(path.size()) + path;
    return bytes;
}

} // namespace

class tst_WriteCounters : public QObject {
    Q_OBJECT

private slots:
    void resetsTheCountersOnYes_data();
    void resetsTheCountersOnYes();
    void keepsTheTargetsOnNo();
    void aCounterFileThatCannotBeUsed_data();
    void aCounterFileThatCannotBeUsed();
    void anUnreadableTargetIsLeftOut();
    void asksNothingOnceStopped();
};

void tst_WriteCounters::resetsTheCountersOnYes_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("counters");
    // Checksum 0x7C + the records' bytes (0xFE and 0xFF counted as 254 and 255) + 3.
    QTest::newRow("raw") << int(PacketForm::Raw)
                         << "\x01Z01\x02" "E5" + records() + "\x03" "2CFA\x04";
    QTest::newRow("bracket") << int(PacketForm::BracketEscape)
                             << "]!Z01]\"E5] \xFE\xFF" + QByteArray(222, '1') + "]#2CFA]$";
}

void tst_WriteCounters::resetsTheCountersOnYes()
{
    QFETCH(int, form);
    QFETCH(QByteArray, counters);
    SiteFileJob s(1, PacketForm(form));
    s.job.counterFilePresent = true;
    const QByteArray sale = s.input(QStringLiteral("sale.msw"), handbuilt::current({handbuilt::plain("A")}, {}));
    const QByteArray price = s.input(QStringLiteral("price.msw"), handbuilt::current({handbuilt::plain("B")}, {}));
    s.site.counterFile = s.input(QStringLiteral("shop.ctw"), counterFile(records(), {sale, {}, price, {}, {}}));
    s.host.answers = {true};

    WriteCounters(s.job);
    QCOMPARE(s.host.questions, QStringList{QStringLiteral("Do you wish to reset the counters at Main St?")});
    QVERIFY2(s.host.warnings.isEmpty(), qPrintable(s.host.warnings.join(QLatin1Char('\n'))));
    QCOMPARE(s.jobFiles(), (QStringList{QStringLiteral("price.qvt"), QStringLiteral("sale.qvt"),
                                        QStringLiteral("zzzzzzzz.qv")}));
    QCOMPARE(s.jobFile(QStringLiteral("zzzzzzzz.qv")), counters);

    // The targets are the counters' labels "1" to "5" and never run on their own.
    QVERIFY(!s.job.counterFilePresent);
    QCOMPARE(s.host.shownNames, (QList<QByteArray>{"sale.msw", "price.msw"}));
    QVERIFY(s.jobFile(QStringLiteral("sale.qvt")).contains("A1A"));
    QVERIFY(s.jobFile(QStringLiteral("price.qvt")).contains("A3B"));
    QCOMPARE(s.job.textLabels, QByteArray("13"));
    const auto length = [&](const QString &name) {
        return QByteArray::number(s.jobFile(name).size(), 16).toUpper().rightJustified(4, '0');
    };
    QCOMPARE(s.job.textEntries, "1AL" + length(QStringLiteral("sale.qvt")) + "FE00" + "3AL"
                                    + length(QStringLiteral("price.qvt")) + "FE00");
    QCOMPARE(s.job.runDayEntries, QByteArray("101301"));
}

void tst_WriteCounters::keepsTheTargetsOnNo()
{
    SiteFileJob s(3, PacketForm::BracketEscape);
    const QByteArray sale = s.input(QStringLiteral("sale.msw"), handbuilt::current({handbuilt::plain("A")}, {}));
    s.site.counterFile = s.input(QStringLiteral("shop.ctw"), counterFile(records(), {{}, {}, {}, {}, sale}));
    s.host.answers = {false};

    WriteCounters(s.job);
    QCOMPARE(s.host.questions.size(), 1);
    QCOMPARE(s.jobFiles(), QStringList{QStringLiteral("sale.qvt")});
    QCOMPARE(s.job.textLabels, QByteArray("5"));
}

void tst_WriteCounters::aCounterFileThatCannotBeUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("told");
    QTest::newRow("None") << QStringLiteral("None") << false;
    QTest::newRow("missing") << QStringLiteral("missing") << true;
    QTest::newRow("short of its records") << QStringLiteral("short") << true;
    QTest::newRow("a path cut short") << QStringLiteral("cut") << true;
    QTest::newRow("a folder") << QStringLiteral("folder") << true;
}

void tst_WriteCounters::aCounterFileThatCannotBeUsed()
{
    QFETCH(QString, kind);
    QFETCH(bool, told);
    SiteFileJob s(1, PacketForm::Raw);
    s.job.counterFilePresent = true;
    const QByteArray sale = s.input(QStringLiteral("sale.msw"), handbuilt::current({handbuilt::plain("A")}, {}));
    if (kind == QLatin1String("None"))
        s.site.counterFile = "none";
    else if (kind == QLatin1String("missing"))
        s.site.counterFile = s.missingInput(QStringLiteral("gone.ctw"));
    else if (kind == QLatin1String("short"))
        s.site.counterFile = s.input(QStringLiteral("short.ctw"), records().first(224));
    else if (kind == QLatin1String("cut"))
        s.site.counterFile = s.input(QStringLiteral("cut.ctw"), counterFile(records(), {sale}).chopped(1));
    else
        s.site.counterFile = s.missingInput(QString());
    s.host.answers = {true};

    WriteCounters(s.job);
    QVERIFY(!s.job.counterFilePresent);
    QVERIFY(s.host.questions.isEmpty());
    QVERIFY(s.jobFiles().isEmpty());
    if (told)
        QCOMPARE(s.host.warnings, QStringList{QStringLiteral("Unable to open file %1.")
                                                  .arg(QString::fromLocal8Bit(s.site.counterFile))});
    else
        QVERIFY(s.host.warnings.isEmpty());
}

void tst_WriteCounters::anUnreadableTargetIsLeftOut()
{
    SiteFileJob s(1, PacketForm::Raw);
    const QByteArray gone = s.missingInput(QStringLiteral("gone.msw"));
    const QByteArray sale = s.input(QStringLiteral("sale.msw"), handbuilt::current({handbuilt::plain("A")}, {}));
    s.site.counterFile = s.input(QStringLiteral("shop.ctw"), counterFile(records(), {gone, sale, {}, {}, {}}));
    s.host.answers = {true};

    WriteCounters(s.job);
    QCOMPARE(s.host.warnings.size(), 1);
    QVERIFY(s.host.warnings.first().contains(QStringLiteral("gone.msw")));
    QCOMPARE(s.jobFiles(), (QStringList{QStringLiteral("sale.qvt"), QStringLiteral("zzzzzzzz.qv")}));
    QCOMPARE(s.job.textLabels, QByteArray("2"));
}

void tst_WriteCounters::asksNothingOnceStopped()
{
    SiteFileJob s(1, PacketForm::Raw);
    s.site.counterFile = s.input(QStringLiteral("shop.ctw"), records());
    s.host.stopAfterPumps = 0;
    s.host.answers = {true};

    WriteCounters(s.job);
    QVERIFY(s.host.questions.isEmpty());
    QVERIFY(s.jobFiles().isEmpty());
}

QTEST_GUILESS_MAIN(tst_WriteCounters)
#include "tst_WriteCounters.moc"
