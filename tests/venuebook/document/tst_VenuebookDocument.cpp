#include "tests/venuebook/document/DocumentFixture.h"

#include "venuebook/document/VenuebookDocument.h"

#include "suite/sitestore/StoreVerdict.h"
#include "tests/suite/sitestore/SiteBaseBytes.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace documenttest;
using venuebook::document::NewSiteChoices;
using venuebook::document::VenuebookDocument;
using Scope = VenuebookDocument::EditorScope;

namespace {

QStringList names(const QList<suite::sitestore::MsgListItem> &items)
{
    QStringList texts;
    for (const auto &item : items)
        texts.append(QString::fromLatin1(item.fileName));
    return texts;
}

QList<bool> busyChanges(const QSignalSpy &spy)
{
    QList<bool> changes;
    for (const QList<QVariant> &arguments : spy)
        changes.append(arguments.at(0).toBool());
    return changes;
}

} // namespace

class tst_VenuebookDocument : public QObject {
    Q_OBJECT

private slots:
    void loadsSitesGroupsAndTickerSite();

    void transmitShowsEachSiteAndRecordsTheStarted();
    void cancelInTheSecondSiteStopsTheRun();
    void failedStartLeavesTheSiteUnsentAndGoesOn();
    void transmitNeedsThePassword();

    void editorRequestRunsOnceAfterTheAnswer_data();
    void editorRequestRunsOnceAfterTheAnswer();
    void requestWhileBusyIsRefusedAndLeavesTheFile();
    void unknownRequestRunsNothing();
    void editorTransmissionWithoutSites_data();
    void editorTransmissionWithoutSites();
    void unreadableTransmitFileCancelsTheEditorRun();
    void editorTransmissionRefusedPasswordLeavesTheFile();
    void simulatorRequestSendsToTheSimulatorWithoutPassword();

    void refreshMessagesShowsWhatTheSitesShare_data();
    void refreshMessagesShowsWhatTheSitesShare();

    void addMessagesAppendsInNameOrder();
    void addMessagesRefusesDuplicatesOncePerSite();
    void addMessagesCanTakeRememberedSchedules();

    void tickerSiteFile_data();
    void tickerSiteFile();
    void uncheckingTickerSite();

    void databaseFailureStopsTheCommand_data();
    void databaseFailureStopsTheCommand();
    void damagedDatabaseIsNeverWritten_data();
    void damagedDatabaseIsNeverWritten();

    void newSiteAppliesThePageRules();
    void newSiteWithATakenNameIsRefused();
    void defaultDeviceCheck_data();
    void defaultDeviceCheck();
};

void tst_VenuebookDocument::loadsSitesGroupsAndTickerSite()
{
    Fixture f;
    SiteInfo lobby = f.site("Lobby");
    lobby.compatibility = 4 | SiteInfo::FullColorCapable;
    lobby.sent = 1;
    lobby.joinGroup("West");
    lobby.joinGroup("East");
    f.store({f.site("Atrium"), lobby});
    QVERIFY(f.profile.setGroups({QStringLiteral("East"), QStringLiteral("West")}).isDone());
    QVERIFY(Fixture::writeFile(f.installFile(QStringLiteral("kelt_com.ini")), "[Settings]\r\nSite=Lobby\r\n"));

    VenuebookDocument &document = f.make();
    QCOMPARE(document.siteEntries().size(), 2);
    QCOMPARE(document.siteEntries().at(0).siteName, QByteArray("Atrium"));
    const venuebook::document::SiteListEntry expected{"Lobby", {"East", "West"}, 1, 4};
    QCOMPARE(document.siteEntries().at(1), expected);
    QCOMPARE(document.groupEntries(), (QStringList{QStringLiteral("East"), QStringLiteral("West")}));
    QCOMPARE(document.tickerSite(), QByteArray("Lobby"));
    QVERIFY(f.warnings().isEmpty());
}

void tst_VenuebookDocument::transmitShowsEachSiteAndRecordsTheStarted()
{
    Fixture f;
    f.store({f.site("A", {"a.msw"}), f.site("B", {"b1.msw", "b2.msw"}), f.site("C", {"c.msw"}), f.site("D"),
             f.site("E", {"e.msw"})});
    VenuebookDocument &document = f.make();
    QSignalSpy busy(&document, &VenuebookDocument::busyChanged);

    document.transmitSites({1, 3, 4});

    QCOMPARE(f.progress.only(QStringLiteral("count")),
             (QStringList{QStringLiteral("count 1 of 3"), QStringLiteral("count 2 of 3"), QStringLiteral("count 3 of 3")}));
    QCOMPARE(f.progress.only(QStringLiteral("(site|message)")),
             (QStringList{QStringLiteral("site B"), QStringLiteral("message b1.msw"), QStringLiteral("message b2.msw"),
                          QStringLiteral("site D"), QStringLiteral("site E"), QStringLiteral("message e.msw")}));
    QCOMPARE(f.progress.shown.first(), QStringLiteral("open"));
    QCOMPARE(f.progress.shown.last(), QStringLiteral("close"));
    QCOMPARE(f.starter.sites(), (QList<QByteArray>{"B", "E"}));
    QCOMPARE(f.starter.starts.at(0).program, QStringLiteral("Tallyhub"));
    QCOMPARE(f.starter.starts.at(0).arguments, QStringList{QStringLiteral("0 \"B\" \"Direct\" \"\" 0 0 0 0 0")});
    QCOMPARE(f.starter.starts.at(0).show, platform::ShowState::MinimizedNoActivate);
    QCOMPARE(f.jobFolders(), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    QVERIFY(QFile::exists(QDir(f.installFile(QStringLiteral("0"))).filePath(QStringLiteral("b2.qvt"))));

    QCOMPARE(f.stored("B").sent, 1);
    QCOMPARE(f.stored("B").messages.at(1).imageIndex, 1);
    QCOMPARE(f.stored("D").sent, 0);
    QCOMPARE(f.stored("E").sent, 1);
    QCOMPARE(f.stored("A").sent, 0);
    QList<int> sent;
    for (const auto &entry : document.siteEntries())
        sent.append(entry.sent);
    QCOMPARE(sent, (QList<int>{0, 1, 0, 0, 1}));
    QCOMPARE(busyChanges(busy), (QList<bool>{true, false}));
    QVERIFY(!document.isBusy());
    QVERIFY2(f.warnings().isEmpty(), qPrintable(f.warnings().join(QLatin1Char('\n'))));
}

void tst_VenuebookDocument::cancelInTheSecondSiteStopsTheRun()
{
    Fixture f;
    f.store({f.site("A", {"a1.msw", "a2.msw"}), f.site("B", {"b1.msw", "b2.msw"}), f.site("C", {"c1.msw"})});
    VenuebookDocument &document = f.make();
    f.progress.cancelAtSite = "B";
    f.progress.cancelAtMessage = "b1.msw";

    document.transmit();

    QCOMPARE(f.starter.sites(), QList<QByteArray>{"A"});
    QCOMPARE(f.jobFolders(), QStringList{QStringLiteral("0")}); // B's folder 1 removed
    QVERIFY(!f.progress.shown.contains(QStringLiteral("site C")));
    QVERIFY(!f.progress.shown.contains(QStringLiteral("message b2.msw")));
    QCOMPARE(f.progress.shown.last(), QStringLiteral("close"));
    QCOMPARE(f.stored("A").sent, 1);
    QCOMPARE(f.stored("B").sent, 0);
    QCOMPARE(f.stored("C").sent, 0);
    QCOMPARE(document.siteEntries().at(1).sent, 0);
    QVERIFY(!document.isBusy());

    // The cancel is over with its run: the next one goes through.
    f.progress.cancelAtSite.clear();
    document.transmitSites({1, 2});
    QCOMPARE(f.starter.sites(), (QList<QByteArray>{"A", "B", "C"}));
}

void tst_VenuebookDocument::failedStartLeavesTheSiteUnsentAndGoesOn()
{
    Fixture f;
    f.store({f.site("A", {"a.msw"}), f.site("B", {"b.msw"})});
    VenuebookDocument &document = f.make();
    f.starter.refusedSites = {"A"};

    document.transmit();

    QCOMPARE(f.starter.sites(), QList<QByteArray>{"B"});
    QCOMPARE(f.warnings(), QStringList{QStringLiteral("The job for A was not sent: The program Tallyhub was not found.")});
    QCOMPARE(f.jobFolders(), QStringList{QStringLiteral("1")});
    QCOMPARE(f.stored("A").sent, 0);
    QCOMPARE(f.stored("A").messages.at(0).imageIndex, 0);
    QCOMPARE(f.stored("B").sent, 1);
    QCOMPARE(document.siteEntries().at(0).sent, 0);
    QCOMPARE(document.siteEntries().at(1).sent, 1);
}

void tst_VenuebookDocument::transmitNeedsThePassword()
{
    Fixture f;
    f.store({f.site("A", {"a.msw"})});
    VenuebookDocument &document = f.make();
    QSignalSpy busy(&document, &VenuebookDocument::busyChanged);
    f.password.passes = false;

    document.transmit();
    QCOMPARE(f.password.asked, 1);
    QVERIFY(f.progress.shown.isEmpty());
    QVERIFY(f.starter.starts.isEmpty());
    // Nothing was taken in hand.
    QVERIFY(busyChanges(busy).isEmpty());

    f.password.passes = true;
    document.transmit();
    QCOMPARE(f.starter.sites(), QList<QByteArray>{"A"});
}

void tst_VenuebookDocument::editorRequestRunsOnceAfterTheAnswer_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QList<QByteArray>>("sites");
    QTest::newRow("editor transmit sites") << 1 << QList<QByteArray>{"A", "C"};
    QTest::newRow("all sites") << 0 << QList<QByteArray>{"A", "B", "C"};
}

void tst_VenuebookDocument::editorRequestRunsOnceAfterTheAnswer()
{
    QFETCH(int, which);
    QFETCH(QList<QByteArray>, sites);
    Fixture f;
    SiteInfo a = f.site("A", {"a.msw"});
    a.editorTransmit = 1;
    SiteInfo c = f.site("C");
    c.editorTransmit = 1;
    f.store({a, f.site("B"), c});
    const QByteArray database = Fixture::readFile(f.database());
    const QString transmitFile = f.installFile(QStringLiteral("transmit.$$$"));
    QVERIFY(Fixture::writeFile(transmitFile, Fixture::messageBytes("From the editor")));
    VenuebookDocument &document = f.make();
    QSignalSpy busy(&document, &VenuebookDocument::busyChanged);

    QCOMPARE(document.answerTransmitRequest(which), 0);
    QVERIFY(document.isBusy());
    QCOMPARE(document.transmitFile(), transmitFile);
    QCOMPARE(document.answerTransmitRequest(which), 1); // the first is taken already
    QVERIFY(f.progress.shown.isEmpty());

    QTRY_VERIFY(!document.isBusy());
    QCOMPARE(f.progress.only(QStringLiteral("open")).size(), 1);
    QCOMPARE(f.starter.sites(), sites);
    QCOMPARE(f.progress.only(QStringLiteral("message")).first(), QStringLiteral("message transmit.$$$"));
    QCOMPARE(f.password.asked, 1);
    QVERIFY(!QFile::exists(transmitFile));
    QCOMPARE(Fixture::readFile(f.database()), database); // nothing recorded
    QCOMPARE(busyChanges(busy), (QList<bool>{true, false}));
    QVERIFY2(f.warnings().isEmpty(), qPrintable(f.warnings().join(QLatin1Char('\n'))));
    QVERIFY(!QDir(f.installFile(QStringLiteral("0"))).entryList({QStringLiteral("*.qvt")}).isEmpty());
}

void tst_VenuebookDocument::requestWhileBusyIsRefusedAndLeavesTheFile()
{
    Fixture f;
    f.store({f.site("A", {"a.msw"})});
    const QString transmitFile = f.installFile(QStringLiteral("transmit.$$$"));
    QVERIFY(Fixture::writeFile(transmitFile, Fixture::messageBytes("Waiting")));
    VenuebookDocument &document = f.make();
    QList<qint32> answers;
    f.progress.onPump = [&] {
        if (answers.isEmpty())
            answers.append(document.answerTransmitRequest(0));
    };

    document.transmit();
    QCoreApplication::processEvents();

    QCOMPARE(answers, QList<qint32>{1});
    QVERIFY(QFile::exists(transmitFile));
    QCOMPARE(f.starter.sites(), QList<QByteArray>{"A"});
    QVERIFY(!document.isBusy());
}

void tst_VenuebookDocument::unknownRequestRunsNothing()
{
    Fixture f;
    f.store({f.site("A")});
    const QString transmitFile = f.installFile(QStringLiteral("transmit.$$$"));
    QVERIFY(Fixture::writeFile(transmitFile, Fixture::messageBytes("Stays")));
    VenuebookDocument &document = f.make();
    QSignalSpy busy(&document, &VenuebookDocument::busyChanged);

    QCOMPARE(document.answerTransmitRequest(5), 0);
    QCOMPARE(document.answerTransmitRequest(-1), 0);
    QVERIFY(!document.isBusy());
    QCoreApplication::processEvents();
    QVERIFY(f.progress.shown.isEmpty());
    QVERIFY(busy.isEmpty());
    QVERIFY(QFile::exists(transmitFile));
}

void tst_VenuebookDocument::editorTransmissionWithoutSites_data()
{
    QTest::addColumn<bool>("sitesExist");
    QTest::addColumn<Scope>("scope");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no editor transmit site")
        << true << Scope::EditorTransmitSites << QStringLiteral("No sites are defined as Editor transmit sites.");
    QTest::newRow("no site at all") << false << Scope::AllSites << QStringLiteral("No sites have been defined yet.");
}

void tst_VenuebookDocument::editorTransmissionWithoutSites()
{
    QFETCH(bool, sitesExist);
    QFETCH(Scope, scope);
    QFETCH(QString, warning);
    Fixture f;
    if (sitesExist)
        f.store({f.site("A"), f.site("B")});
    const QString transmitFile = f.installFile(QStringLiteral("transmit.$$$"));
    QVERIFY(Fixture::writeFile(transmitFile, Fixture::messageBytes("Nobody")));
    VenuebookDocument &document = f.make();

    document.editorTransmit(scope);

    QCOMPARE(f.warnings(), QStringList{warning});
    QCOMPARE(f.prompter.messages.last().title, QStringLiteral("Tarselink Site Manager"));
    QVERIFY(f.starter.starts.isEmpty());
    QVERIFY(f.jobFolders().isEmpty());
    QVERIFY(!QFile::exists(transmitFile));
    QCOMPARE(f.progress.shown.last(), QStringLiteral("close"));
    QVERIFY(!document.isBusy());
}

void tst_VenuebookDocument::unreadableTransmitFileCancelsTheEditorRun()
{
    Fixture f;
    f.store({f.site("A"), f.site("B")});
    const QString transmitFile = f.installFile(QStringLiteral("transmit.$$$"));
    QVERIFY(Fixture::writeFile(transmitFile, "not a message file"));
    VenuebookDocument &document = f.make();

    document.editorTransmit(Scope::AllSites);

    QVERIFY(f.starter.starts.isEmpty());
    QVERIFY(f.jobFolders().isEmpty());
    QVERIFY(!f.progress.shown.contains(QStringLiteral("site B")));
    QVERIFY(!f.warnings().isEmpty()); // why the file could not be read
    QVERIFY(!QFile::exists(transmitFile));
    QVERIFY(!document.isBusy());

    // The cancel ended with the run.
    QVERIFY(Fixture::writeFile(transmitFile, Fixture::messageBytes("Readable")));
    document.editorTransmit(Scope::AllSites);
    QCOMPARE(f.starter.sites(), (QList<QByteArray>{"A", "B"}));
}

void tst_VenuebookDocument::editorTransmissionRefusedPasswordLeavesTheFile()
{
    Fixture f;
    f.store({f.site("A")});
    const QString transmitFile = f.installFile(QStringLiteral("transmit.$$$"));
    QVERIFY(Fixture::writeFile(transmitFile, Fixture::messageBytes("Kept")));
    VenuebookDocument &document = f.make();
    f.password.passes = false;

    QCOMPARE(document.answerTransmitRequest(0), 0);
    QTRY_VERIFY(!document.isBusy());
    QCOMPARE(f.password.asked, 1);
    QVERIFY(f.progress.shown.isEmpty());
    QVERIFY(f.starter.starts.isEmpty());
    QVERIFY(QFile::exists(transmitFile));
}

void tst_VenuebookDocument::simulatorRequestSendsToTheSimulatorWithoutPassword()
{
    Fixture f;
    const QString transmitFile = f.installFile(QStringLiteral("transmit.$$$"));
    QVERIFY(Fixture::writeFile(transmitFile, Fixture::messageBytes("On screen")));
    QVERIFY(Fixture::writeFile(f.installFile(QStringLiteral("mimicor.ini")), "[Settings]\r\nExtendedMem=0\r\nRgbDotPics=1\r\n"));
    VenuebookDocument &document = f.make();
    f.password.passes = false;

    QCOMPARE(document.answerTransmitRequest(2), 0);
    QTRY_VERIFY(!document.isBusy());

    QCOMPARE(f.password.asked, 0);
    QCOMPARE(f.progress.only(QStringLiteral("(count|site)")),
             (QStringList{QStringLiteral("count 1 of 1"), QStringLiteral("site Simulate")}));
    QCOMPARE(f.starter.starts.size(), 1);
    QCOMPARE(f.starter.starts.at(0).arguments,
             QStringList{QStringLiteral("0 \"Simulate\" \"TarselSimulator\" \"\" 0 0 0 0 0")});
    QVERIFY(!QFile::exists(transmitFile));
    SiteStore store(f.database(), SiteStore::Access::Read);
    QVERIFY(!store.get("Simulate"));
}

void tst_VenuebookDocument::refreshMessagesShowsWhatTheSitesShare_data()
{
    QTest::addColumn<QList<QList<QByteArray>>>("sites");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("status");

    const QString common = QStringLiteral("COMMON MESSAGES");
    const QString all = QStringLiteral("ALL MESSAGES");
    QTest::newRow("shared message only")
        << QList<QList<QByteArray>>{{"m1.msw", "m2.msw"}, {"m2.msw", "m3.msw"}} << QList<int>{0, 1}
        << QStringList{QStringLiteral("m2.msw")} << common;
    QTest::newRow("same messages") << QList<QList<QByteArray>>{{"m1.msw", "m2.msw"}, {"m1.msw", "m2.msw"}}
                                   << QList<int>{0, 1}
                                   << QStringList{QStringLiteral("m1.msw"), QStringLiteral("m2.msw")} << all;
    QTest::newRow("fewer in one") << QList<QList<QByteArray>>{{"m1.msw"}, {"m1.msw", "m2.msw"}} << QList<int>{0, 1}
                                  << QStringList{QStringLiteral("m1.msw")} << common;
    QTest::newRow("one without messages")
        << QList<QList<QByteArray>>{{"m1.msw"}, {}} << QList<int>{0, 1} << QStringList{} << common;
    QTest::newRow("both without messages") << QList<QList<QByteArray>>{{}, {}} << QList<int>{0, 1} << QStringList{} << all;
    QTest::newRow("one site") << QList<QList<QByteArray>>{{"m2.msw", "m1.msw"}, {}} << QList<int>{0}
                              << QStringList{QStringLiteral("m2.msw"), QStringLiteral("m1.msw")} << all;
    QTest::newRow("none selected") << QList<QList<QByteArray>>{{"m1.msw"}} << QList<int>{} << QStringList{} << QString();
}

void tst_VenuebookDocument::refreshMessagesShowsWhatTheSitesShare()
{
    QFETCH(QList<QList<QByteArray>>, sites);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, shown);
    QFETCH(QString, status);
    Fixture f;
    QList<SiteInfo> records;
    for (qsizetype i = 0; i < sites.size(); ++i)
        records.append(f.site("S" + QByteArray::number(i), sites.at(i)));
    f.store(records);
    VenuebookDocument &document = f.make();
    QSignalSpy statusSpy(&document, &VenuebookDocument::messageStatusChanged);

    document.refreshMessages(selected);

    QCOMPARE(names(document.msgItems()), shown);
    QCOMPARE(document.messageStatus(), status);
    QCOMPARE(statusSpy.size(), 1);
    QCOMPARE(statusSpy.at(0).at(0).toString(), status);
}

void tst_VenuebookDocument::addMessagesAppendsInNameOrder()
{
    Fixture f;
    SiteInfo site = f.site("A", {"x.msw", "y.msw"});
    site.sent = 1;
    f.store({site, f.site("B")});
    f.message("a.msw", 0);
    f.message("b.msw", 0);
    VenuebookDocument &document = f.make();
    QSignalSpy sitesChanged(&document, &VenuebookDocument::sitesChanged);
    const QDir messages(f.messages());

    document.addMessages({0}, {messages.filePath(QStringLiteral("b.msw")), messages.filePath(QStringLiteral("a.msw"))});

    const SiteInfo stored = f.stored("A");
    QCOMPARE(stored.messages.size(), 4);
    QCOMPARE(stored.messages.at(2).fileName, QByteArray("a.msw"));
    QCOMPARE(stored.messages.at(2).sortKey, 3);
    QCOMPARE(stored.messages.at(3).fileName, QByteArray("b.msw"));
    QCOMPARE(stored.messages.at(3).sortKey, 4);
    QCOMPARE(stored.messages.at(3).folder, QFile::encodeName(f.messages()) + '/');
    QCOMPARE(stored.messages.at(3).startDayText, QByteArray("Always"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d[AP]M$"))
                .match(QString::fromLatin1(stored.messages.at(3).fileTime))
                .hasMatch());
    QCOMPARE(stored.sent, 0);
    QCOMPARE(document.siteEntries().at(0).sent, 0);
    QCOMPARE(f.stored("B").messages.size(), 0);
    QCOMPARE(names(document.msgItems()),
             (QStringList{QStringLiteral("x.msw"), QStringLiteral("y.msw"), QStringLiteral("a.msw"), QStringLiteral("b.msw")}));
    QCOMPARE(sitesChanged.size(), 1);
    QVERIFY(f.warnings().isEmpty());
}

void tst_VenuebookDocument::addMessagesCanTakeRememberedSchedules()
{
    Fixture f;
    f.store({f.site("A")});
    f.message("a.msw", 0);
    VenuebookDocument &document = f.make();
    QStringList asked;
    document.addMessages({0}, {QDir(f.messages()).filePath(QStringLiteral("a.msw"))}, [&asked](MsgInfo &message) {
        asked.append(QString::fromLatin1(message.fileName));
        message.startDay = 2;
        message.startDayText = "Monday";
    });
    QCOMPARE(asked, QStringList{QStringLiteral("a.msw")});
    const SiteInfo stored = f.stored("A");
    QCOMPARE(stored.messages.size(), 1);
    QCOMPARE(stored.messages.first().startDay, 2);
    QCOMPARE(stored.messages.first().startDayText, QByteArray("Monday"));
    QCOMPARE(stored.messages.first().sortKey, 1);
}

void tst_VenuebookDocument::addMessagesRefusesDuplicatesOncePerSite()
{
    Fixture f;
    SiteInfo a = f.site("A", {"a.msw"});
    a.sent = 1;
    f.store({a, f.site("B", {"a.msw"})});
    const QByteArray database = Fixture::readFile(f.database());
    VenuebookDocument &document = f.make();

    document.addMessages({0, 1}, {QDir(f.messages()).filePath(QStringLiteral("a.msw"))});

    QCOMPARE(f.warnings(),
             (QStringList{QStringLiteral("Site A already contains message a.msw.\r\nIt will not be duplicated in the message list."),
                          QStringLiteral("Site B already contains message a.msw.\r\nIt will not be duplicated in the message list.")}));
    QCOMPARE(Fixture::readFile(f.database()), database);
    QCOMPARE(document.siteEntries().at(0).sent, 1);
}

void tst_VenuebookDocument::tickerSiteFile_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("TCP/IP") << QByteArray("Network")
                            << QByteArray("[Settings]\r\nSite=Lobby\r\nDevice=Network\r\nSignAddress=01,02\r\n"
                                          "Communications=TCPIP\r\nTCP_Port=3100\r\nIP_Address=10.0.0.7\r\n");
    QTest::newRow("serial") << QByteArray("Direct")
                            << QByteArray("[Settings]\r\nSite=Lobby\r\nDevice=Direct\r\nSignAddress=01,02\r\n"
                                          "Communications=Serial\r\nCom_Port=2\r\nBaud_Rate=19200\r\nData_Bits=7\r\n"
                                          "Parity=E\r\nStop_Bits=2\r\n");
    QTest::newRow("serial device without keys")
        << QByteArray("Unlisted")
        << QByteArray("[Settings]\r\nSite=Lobby\r\nDevice=Unlisted\r\nSignAddress=01,02\r\n"
                      "Communications=Serial\r\nCom_Port=1\r\nBaud_Rate=9600\r\nData_Bits=8\r\nParity=N\r\nStop_Bits=1\r\n");
}

void tst_VenuebookDocument::tickerSiteFile()
{
    QFETCH(QByteArray, device);
    QFETCH(QByteArray, file);
    Fixture f;
    VenuebookDocument &document = f.make();
    SiteInfo site = f.site("Lobby");
    site.deviceName = device;
    site.addressList = "01,02";
    site.phoneNumber = "10.0.0.7";

    document.writeTickerSite(site, true);

    QCOMPARE(Fixture::readFile(f.installFile(QStringLiteral("kelt_com.ini"))), file);
    QCOMPARE(document.tickerSite(), QByteArray("Lobby"));
}

void tst_VenuebookDocument::uncheckingTickerSite()
{
    Fixture f;
    const QString path = f.installFile(QStringLiteral("kelt_com.ini"));
    const QByteArray before("[Settings]\r\nSite=Lobby\r\nDevice=Direct\r\nCom_Port=2\r\n");
    QVERIFY(Fixture::writeFile(path, before));
    VenuebookDocument &document = f.make();

    document.writeTickerSite(f.site("Atrium"), false);
    QCOMPARE(Fixture::readFile(path), before);
    document.writeTickerSite(f.site("LOBBY"), false); // the name must match exactly
    QCOMPARE(Fixture::readFile(path), before);
    QCOMPARE(document.tickerSite(), QByteArray("Lobby"));

    document.writeTickerSite(f.site("Lobby"), false);
    QCOMPARE(Fixture::readFile(path), QByteArray("[Settings]\r\nDevice=Direct\r\nCom_Port=2\r\n"));
    QVERIFY(document.tickerSite().isEmpty());
}

void tst_VenuebookDocument::databaseFailureStopsTheCommand_data()
{
    QTest::addColumn<bool>("locked"); // else damaged
    QTest::addColumn<QString>("command");
    for (const QString &command : {QStringLiteral("transmit"), QStringLiteral("add"), QStringLiteral("refresh"),
                                   QStringLiteral("new site"), QStringLiteral("editor")}) {
        QTest::addRow("damaged, %s", qPrintable(command)) << false << command;
        QTest::addRow("locked, %s", qPrintable(command)) << true << command;
    }
}

void tst_VenuebookDocument::databaseFailureStopsTheCommand()
{
    QFETCH(bool, locked);
    QFETCH(QString, command);
    Fixture f;
    f.store({f.site("A", {"a.msw"}), f.site("B", {"b.msw"})});
    VenuebookDocument &document = f.make();
    QVERIFY(Fixture::writeFile(f.installFile(QStringLiteral("transmit.$$$")), Fixture::messageBytes("Editor")));
    QByteArray database = Fixture::readFile(f.database());
    std::unique_ptr<SiteStore> holder;
    if (locked) {
        holder = std::make_unique<SiteStore>(f.database(), SiteStore::Access::Change);
    } else {
        // The first free-list page loses its magic number.
        database[12] = 0x34;
        database[13] = 0x12;
        QVERIFY(Fixture::writeFile(f.database(), database));
    }
    QString expected;
    try {
        SiteStore(f.database(), SiteStore::Access::Read, std::chrono::milliseconds(100));
    } catch (const platform::RunTimeError &error) {
        expected = error.description();
    }
    QVERIFY(!expected.isEmpty());

    if (command == QStringLiteral("transmit"))
        document.transmit();
    else if (command == QStringLiteral("add"))
        document.addMessages({0, 1}, {QDir(f.messages()).filePath(QStringLiteral("new.msw"))});
    else if (command == QStringLiteral("refresh"))
        document.refreshMessages({0, 1});
    else if (command == QStringLiteral("new site"))
        QVERIFY(!document.storeNewSite(f.site("C"), NewSiteChoices{}));
    else
        document.editorTransmit(Scope::AllSites);

    QCOMPARE(f.warnings(), QStringList{expected});
    holder.reset();
    QCOMPARE(Fixture::readFile(f.database()), database);
    QVERIFY(f.starter.starts.isEmpty());
    QVERIFY(f.jobFolders().isEmpty());
    QVERIFY(document.msgItems().isEmpty());
    QVERIFY(!document.isBusy());
    if (!f.progress.shown.isEmpty())
        QCOMPARE(f.progress.shown.last(), QStringLiteral("close"));
}

void tst_VenuebookDocument::damagedDatabaseIsNeverWritten_data()
{
    QTest::addColumn<QString>("damage");
    for (const char *damage : {"keys out of order", "a key leading to another site", "two keys on one record",
                               "a free block over a record", "a free block in the tree", "an unreadable record"})
        QTest::newRow(damage) << QString::fromLatin1(damage);
}

void tst_VenuebookDocument::damagedDatabaseIsNeverWritten()
{
    QFETCH(QString, damage);
    Fixture f;
    f.store({f.site("A", {"a.msw"}), f.site("B", {"b.msw"}), f.site("C"), f.site("D"), f.site("E", {"e.msw"})});
    f.message("new.msw", 0);
    const QByteArray sound = Fixture::readFile(f.database());
    // The five sites share one node, the root; A's record starts with its message count and
    // the length of its first message's file name.
    const qint32 root = sitebase::numberIn(sound, 284);
    const auto keyAt = [&](int index) { return root + 168 + 32 * index; };
    const auto valueAt = [&](int index) { return root + 88 + 4 * index; };
    const qint32 recordA = sitebase::numberIn(sound, valueAt(0));
    const qint32 recordB = sitebase::numberIn(sound, valueAt(1));
    QByteArray damaged = sound;
    if (damage == QStringLiteral("keys out of order")) {
        damaged.replace(keyAt(0), 32, sound.mid(keyAt(1), 32));
        damaged.replace(keyAt(1), 32, sound.mid(keyAt(0), 32));
    } else if (damage == QStringLiteral("a key leading to another site")) {
        damaged = sitebase::withNumbers(sound, {{valueAt(0), recordB}, {valueAt(1), recordA}});
    } else if (damage == QStringLiteral("two keys on one record")) {
        damaged = sitebase::withNumbers(sound, {{valueAt(1), recordA}});
    } else if (damage == QStringLiteral("a free block over a record")) {
        damaged = sitebase::withNumbers(sound, {{12 + 260, 1}, {12 + 4, recordB - 4},
                                                {12 + 132, sitebase::numberIn(sound, recordB - 4)}});
    } else if (damage == QStringLiteral("a free block in the tree")) {
        damaged = sitebase::withNumbers(sound, {{12 + 260, 1}, {12 + 4, root + 100}, {12 + 132, 16}});
    } else {
        damaged = sitebase::withNumbers(sound, {{recordA + 4, 100000}});
    }
    // What the database says of itself when it is read whole.
    QVERIFY(Fixture::writeFile(f.database(), damaged));
    QString expected;
    try {
        suite::sitestore::StoreVerdict verdict(venuebook::document::SiteRecords::checkRecord);
        SiteStore store(f.database(), SiteStore::Access::Read, platform::FileLock::DefaultWait, &verdict);
        venuebook::document::SiteRecords::visit(store, [](const SiteInfo &) {});
    } catch (const platform::RunTimeError &error) {
        expected = error.description();
    }
    QVERIFY(expected.startsWith(QStringLiteral("[DAMAGED] ")));

    // Sound when the site list first reads it, damaged afterwards: every change is refused
    // with the damage and writes nothing, Transmit before it builds a job; the last, Remove,
    // reloads the list.
    QVERIFY(Fixture::writeFile(f.database(), sound));
    VenuebookDocument &document = f.make();
    QCOMPARE(document.siteEntries().size(), 5);
    QVERIFY(Fixture::writeFile(f.database(), damaged));
    QVERIFY(!document.storeNewSite(f.site("New"), NewSiteChoices{}));
    document.addMessages({4}, {QDir(f.messages()).filePath(QStringLiteral("new.msw"))});
    QVERIFY(!document.storeOpenedSite("E", f.site("Renamed"), NewSiteChoices{}));
    document.transmitSites({4});
    document.removeSites({4});
    QCOMPARE(f.warnings(), QStringList(6, expected));
    QCOMPARE(Fixture::readFile(f.database()), damaged);
    QVERIFY(f.starter.starts.isEmpty());
    QVERIFY(f.jobFolders().isEmpty());

    // Damaged when the site list first reads it: it says so, and New Site is refused until the
    // file is another, sound one.
    f.prompter.messages.clear();
    VenuebookDocument &again = f.make();
    QVERIFY(again.siteEntries().isEmpty());
    QVERIFY(!again.storeNewSite(f.site("New"), NewSiteChoices{}));
    QCOMPARE(f.warnings(), QStringList(2, expected));
    QCOMPARE(Fixture::readFile(f.database()), damaged);
    QVERIFY(Fixture::writeFile(f.database(), sound));
    QVERIFY(again.storeNewSite(f.site("New"), NewSiteChoices{}));
    QCOMPARE(again.siteEntries().size(), 6);
}

void tst_VenuebookDocument::newSiteAppliesThePageRules()
{
    Fixture f;
    VenuebookDocument &document = f.make();
    SiteInfo edited = f.site("Lobby");
    edited.capCode = "1234567";
    edited.memoryConfig = "A,T,L,100";
    edited.keyboardFileSize = 500;
    edited.sendAfter = 6;
    edited.sendBefore = 18;
    edited.brightness = 7;
    edited.dimOnTime = 12;
    edited.dimOffTime = 40;
    edited.photocell = 0;
    edited.toneType = 3;
    edited.tuneFile = "song.tun";
    NewSiteChoices choices;
    choices.level = 1;
    choices.extendedMemory = false;
    choices.tickerSite = true;

    QVERIFY(document.storeNewSite(edited, choices));

    SiteInfo expected = edited;
    expected.capCode.clear();
    expected.memoryConfig.clear();
    expected.keyboardFileSize = 10;
    expected.sendAfter = 0;
    expected.sendBefore = 0;
    expected.useSendTimes = 0;
    expected.brightness = 4;
    expected.dimOnTime = 144;
    expected.dimOffTime = -1;
    expected.photocell = 1;
    expected.toneType = 0;
    expected.tuneFile = "None";
    expected.compatibility = 1;
    expected.noExtendedMemory = 1;
    QCOMPARE(f.stored("Lobby"), expected);
    QCOMPARE(f.profile.read().compatibility(), 1);
    QCOMPARE(document.tickerSite(), QByteArray("Lobby"));
    QVERIFY(Fixture::readFile(f.installFile(QStringLiteral("kelt_com.ini"))).contains("Site=Lobby"));
    QCOMPARE(document.siteEntries().size(), 1);
    QCOMPARE(document.siteEntries().at(0).level, 1);

    // From level 3 the sign settings are the page's, and the wireless device keeps its CAP code.
    SiteInfo rich = edited;
    rich.siteName = "Atrium";
    choices = NewSiteChoices{.level = 4, .fullColour = true, .extendedMemory = true, .memoryConfigInUse = true,
                             .useSendTimes = true, .tickerSite = false, .wirelessDevice = true};
    QVERIFY(document.storeNewSite(rich, choices));
    rich.compatibility = 4 | SiteInfo::FullColorCapable;
    rich.useSendTimes = 1;
    QCOMPARE(f.stored("Atrium"), rich);
    QCOMPARE(document.tickerSite(), QByteArray("Lobby"));
    QVERIFY(f.warnings().isEmpty());
}

void tst_VenuebookDocument::newSiteWithATakenNameIsRefused()
{
    Fixture f;
    f.store({f.site("Lobby")});
    const QByteArray database = Fixture::readFile(f.database());
    VenuebookDocument &document = f.make();

    QVERIFY(!document.storeNewSite(f.site("LOBBY"), NewSiteChoices{}));

    QCOMPARE(f.warnings(), QStringList{QStringLiteral("A site named LOBBY already exists.")});
    QCOMPARE(Fixture::readFile(f.database()), database);
    QVERIFY(!f.profile.read().file().contains(QStringLiteral("Settings"), QStringLiteral("Compatibility")));
}

void tst_VenuebookDocument::defaultDeviceCheck_data()
{
    QTest::addColumn<bool>("hasDefault");
    QTest::addColumn<int>("answer"); // -1: not asked
    QTest::addColumn<bool>("editorMakesDefault");
    QTest::addColumn<bool>("editorOpened");
    QTest::addColumn<bool>("goesOn");
    using A = platform::Prompter::Answer;
    QTest::newRow("default exists") << true << -1 << false << false << true;
    QTest::newRow("no: stop") << false << int(A::No) << false << false << false;
    QTest::newRow("cancel: stop") << false << int(A::Cancel) << false << false << false;
    QTest::newRow("yes, device made") << false << int(A::Yes) << true << true << true;
    QTest::newRow("yes, still none") << false << int(A::Yes) << false << true << false;
}

void tst_VenuebookDocument::defaultDeviceCheck()
{
    QFETCH(bool, hasDefault);
    QFETCH(int, answer);
    QFETCH(bool, editorMakesDefault);
    QFETCH(bool, editorOpened);
    QFETCH(bool, goesOn);
    Fixture f;
    if (!hasDefault)
        QVERIFY(platform::ProfileFile(f.profile.path()).removeSection(QStringLiteral("DefaultDevice")));
    VenuebookDocument &document = f.make();
    if (answer >= 0)
        f.prompter.answers.enqueue(platform::Prompter::Answer(answer));
    bool opened = false;

    const bool result = document.haveDefaultDevice([&] {
        opened = true;
        if (editorMakesDefault)
            QVERIFY(f.profile.makeDefault(QStringLiteral("Direct")).isDone());
    });

    QCOMPARE(result, goesOn);
    QCOMPARE(opened, editorOpened);
    if (answer < 0) {
        QVERIFY(f.prompter.messages.isEmpty());
    } else {
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages.at(0).text,
                 QStringLiteral("You must first create a connection device.\r\nDo you wish to do this now?"));
        QCOMPARE(f.prompter.messages.at(0).buttons, platform::Prompter::Buttons::YesNoCancel);
        QCOMPARE(f.prompter.messages.at(0).icon, platform::Prompter::Icon::Question);
    }
}

QTEST_GUILESS_MAIN(tst_VenuebookDocument)
#include "tst_VenuebookDocument.moc"
