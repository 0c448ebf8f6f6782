#include "tests/venuebook/document/DocumentFixture.h"

#include "venuebook/messages/MessageCommands.h"
#include "venuebook/messages/RememberedSchedules.h"
#include "venuebook/schedules/ScheduleChoice.h"

#include <QTest>

using namespace documenttest;
using suite::sitestore::MsgListItem;
using venuebook::messages::MessageCommands;
using venuebook::messages::RememberedSchedules;
using venuebook::schedules::ScheduleChoice;

namespace {

const QString SiteGone = QStringLiteral("The site %1 is no longer in the site database.");
const QString AlreadyContains =
    QStringLiteral("Site %1 already contains message %2.\r\nIt will not be duplicated in the message list.");

ScheduleChoice choiceOf(qint32 startDay, const QByteArray &startDayText)
{
    ScheduleChoice choice;
    choice.startDay = startDay;
    choice.startDayText = startDayText;
    choice.startTime = 48;
    choice.startTimeText = "08:00 AM";
    choice.stopDay = 3;
    choice.stopDayText = "Wednesday";
    choice.stopTime = 102;
    choice.stopTimeText = "05:00 PM";
    return choice;
}

} // namespace

class tst_MessageCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void insertGoesAboveTheAnchorInEverySite();
    void insertTakesTheRememberedSchedule_data();
    void insertTakesTheRememberedSchedule();
    void replaceTakesTheAnchorsPlace();
    void removeNumbersTheRestAgain();
    void scheduleReachesEverySiteThatHasTheMessage();
    void immediateWarningOncePerSite_data();
    void immediateWarningOncePerSite();
    void siteGoneIsSkipped();
    void lockedDatabaseChangesNothing();
    void editStartsTheEditorForEachMessage();

private:
    MessageCommands commands() const;
    MsgListItem listed(const QByteArray &site, const QByteArray &fileName) const;
    QByteArrayList namesIn(const QByteArray &site) const;
    QString pastSchedules() const { return m_fixture->installFile(RememberedSchedules::FileName); }

    std::unique_ptr<Fixture> m_fixture;
};

void tst_MessageCommands::init()
{
    m_fixture = std::make_unique<Fixture>();
    SiteInfo north = m_fixture->site("North", {"a.msw", "b.msw", "c.msw"});
    north.sent = 1;
    SiteInfo south = m_fixture->site("South", {"c.msw", "b.msw"});
    south.sent = 1;
    south.compatibility = 1;
    SiteInfo west = m_fixture->site("West", {"b.msw"});
    west.sent = 1;
    west.compatibility = 4 | SiteInfo::FullColorCapable;
    m_fixture->store({north, south, west});
}

void tst_MessageCommands::cleanup()
{
    m_fixture.reset();
}

MessageCommands tst_MessageCommands::commands() const
{
    return MessageCommands({m_fixture->prompter, m_fixture->starter, m_fixture->profile, m_fixture->install(),
                            pastSchedules(), std::chrono::milliseconds(200)});
}

MsgListItem tst_MessageCommands::listed(const QByteArray &site, const QByteArray &fileName) const
{
    for (const MsgInfo &message : m_fixture->stored(site).messages) {
        if (message.fileName == fileName)
            return MsgListItem(message);
    }
    return {};
}

// "name:key" of every message in list order.
QByteArrayList tst_MessageCommands::namesIn(const QByteArray &site) const
{
    QByteArrayList names;
    for (const MsgInfo &message : m_fixture->stored(site).messages)
        names.append(message.fileName + ':' + QByteArray::number(message.sortKey));
    return names;
}

void tst_MessageCommands::insertGoesAboveTheAnchorInEverySite()
{
    const QString folder = m_fixture->messages();
    m_fixture->message("e.msw", 0);
    const QList<SiteInfo> changed =
        commands().insertMessages({"North", "South"}, listed("North", "b.msw"),
                                  {folder + QStringLiteral("/e.msw"), folder + QStringLiteral("/a.msw"),
                                   folder + QStringLiteral("/d.msw")});

    QCOMPARE(namesIn("North"), (QByteArrayList{"a.msw:1", "d.msw:2", "e.msw:3", "b.msw:4", "c.msw:5"}));
    QCOMPARE(namesIn("South"), (QByteArrayList{"c.msw:1", "a.msw:2", "d.msw:3", "e.msw:4", "b.msw:5"}));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(m_fixture->stored("North").sent, 0);
    QCOMPARE(m_fixture->stored("South").sent, 0);
    QCOMPARE(m_fixture->stored("West").sent, 1);
    // Only the site that has the file hears of it, once the database is closed.
    QCOMPARE(m_fixture->warnings(), QStringList{AlreadyContains.arg(QStringLiteral("North"), QStringLiteral("a.msw"))});

    const MsgListItem added = listed("North", "e.msw");
    QCOMPARE(added.startDayText, QByteArray("Always"));
    QCOMPARE(added.folder, QFile::encodeName(folder) + '/');
    QVERIFY(!added.fileTime.isEmpty());
    QCOMPARE(listed("North", "d.msw").fileTime, QByteArray()); // no such file
}

void tst_MessageCommands::insertTakesTheRememberedSchedule_data()
{
    QTest::addColumn<bool>("saveSchedule");
    QTest::addColumn<qint32>("startDay");
    QTest::newRow("remembered") << true << qint32(5);
    QTest::newRow("not asked for") << false << qint32(0);
}

void tst_MessageCommands::insertTakesTheRememberedSchedule()
{
    QFETCH(bool, saveSchedule);
    QFETCH(qint32, startDay);
    QVERIFY(m_fixture->profile.setSaveSchedule(saveSchedule).isDone());
    MsgListItem old;
    old.fileName = "d.msw";
    ScheduleChoice(choiceOf(5, "Thursday")).applyTo(old);
    RememberedSchedules(platform::ProfileFile(pastSchedules())).remember(old, 30);

    commands().insertMessages({"West"}, listed("West", "b.msw"), {m_fixture->messages() + QStringLiteral("/d.msw")});
    const MsgListItem added = listed("West", "d.msw");
    QCOMPARE(added.startDay, startDay);
    QCOMPARE(added.startDayText, saveSchedule ? QByteArray("Thursday") : QByteArray("Always"));
    QCOMPARE(namesIn("West"), (QByteArrayList{"d.msw:1", "b.msw:2"}));
}

void tst_MessageCommands::replaceTakesTheAnchorsPlace()
{
    const QList<SiteInfo> changed = commands().replaceMessage({"North", "South", "West"}, listed("North", "b.msw"),
                                                              m_fixture->messages() + QStringLiteral("/c.msw"));
    // North and South have c.msw already; West gets it in b's place.
    QCOMPARE(namesIn("North"), (QByteArrayList{"a.msw:1", "b.msw:2", "c.msw:3"}));
    QCOMPARE(namesIn("South"), (QByteArrayList{"c.msw:1", "b.msw:2"}));
    QCOMPARE(namesIn("West"), QByteArrayList{"c.msw:1"});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_fixture->stored("North").sent, 1);
    QCOMPARE(m_fixture->stored("West").sent, 0);
    QCOMPARE(m_fixture->warnings(), (QStringList{AlreadyContains.arg(QStringLiteral("North"), QStringLiteral("c.msw")),
                                                 AlreadyContains.arg(QStringLiteral("South"), QStringLiteral("c.msw"))}));

    commands().replaceMessage({"North", "South"}, listed("North", "b.msw"),
                              m_fixture->messages() + QStringLiteral("/Z.msw"));
    QCOMPARE(namesIn("North"), (QByteArrayList{"a.msw:1", "Z.msw:2", "c.msw:3"}));
    QCOMPARE(namesIn("South"), (QByteArrayList{"c.msw:1", "Z.msw:2"}));
    QCOMPARE(listed("South", "Z.msw").startDayText, QByteArray("Always"));
}

void tst_MessageCommands::removeNumbersTheRestAgain()
{
    const QList<SiteInfo> changed =
        commands().removeMessages({"North", "South"}, {listed("North", "b.msw"), listed("North", "a.msw")});
    QCOMPARE(namesIn("North"), QByteArrayList{"c.msw:1"});
    QCOMPARE(namesIn("South"), QByteArrayList{"c.msw:1"});
    QCOMPARE(namesIn("West"), QByteArrayList{"b.msw:1"});
    QCOMPARE(changed.size(), 2);
    QCOMPARE(m_fixture->stored("South").sent, 0);
    QCOMPARE(m_fixture->stored("West").sent, 1);
}

void tst_MessageCommands::scheduleReachesEverySiteThatHasTheMessage()
{
    QVERIFY(m_fixture->profile.setSaveSchedule(true).isDone());
    const QList<SiteInfo> changed = commands().scheduleMessages(
        {"North", "West"}, {listed("North", "a.msw"), listed("North", "b.msw")}, choiceOf(8, "Weekdays"));
    QCOMPARE(changed.size(), 2);
    for (const QByteArray &site : {QByteArray("North"), QByteArray("West")}) {
        const MsgListItem b = listed(site, "b.msw");
        QCOMPARE(b.startDay, 8);
        QCOMPARE(b.stopDayText, QByteArray("Weekdays"));
        QCOMPARE(b.stopTime, 102);
        QCOMPARE(m_fixture->stored(site).sent, 0);
    }
    QCOMPARE(namesIn("North"), (QByteArrayList{"a.msw:1", "b.msw:2", "c.msw:3"}));
    QCOMPARE(listed("North", "c.msw").startDay, 0);
    QCOMPARE(listed("South", "b.msw").startDay, 0);
    QCOMPARE(m_fixture->stored("South").sent, 1);
    QCOMPARE(platform::ProfileFile(pastSchedules()).numberedList(QStringLiteral("Messages"), QStringLiteral("msw")),
             (QStringList{QStringLiteral("b.msw"), QStringLiteral("a.msw")}));
    QVERIFY(m_fixture->prompter.messages.isEmpty());
}

void tst_MessageCommands::immediateWarningOncePerSite_data()
{
    QTest::addColumn<QList<platform::Prompter::Answer>>("answers");
    QTest::addColumn<QStringList>("warned");
    QTest::addColumn<int>("dorvikKey");
    QTest::addColumn<int>("lumbraKey");

    using Answer = platform::Prompter::Answer;
    QTest::newRow("yes to all") << QList<Answer>{Answer::Yes, Answer::Yes, Answer::Yes}
                                << QStringList{QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("West")}
                                << 1 << 1;
    // A No for North's level holds for West, of another level that shares the key.
    QTest::newRow("no for the first") << QList<Answer>{Answer::No, Answer::Yes}
                                      << QStringList{QStringLiteral("North"), QStringLiteral("South")} << 1 << 0;
    QTest::newRow("no for the keyboard site")
        << QList<Answer>{Answer::Yes, Answer::No, Answer::Yes}
        << QStringList{QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("West")} << 0 << 1;
}

void tst_MessageCommands::immediateWarningOncePerSite()
{
    QFETCH(QList<platform::Prompter::Answer>, answers);
    QFETCH(QStringList, warned);
    QFETCH(int, dorvikKey);
    QFETCH(int, lumbraKey);
    for (const platform::Prompter::Answer answer : answers)
        m_fixture->prompter.answers.enqueue(answer);

    commands().scheduleMessages({"North", "South", "West"}, {listed("North", "b.msw"), listed("North", "c.msw")},
                                choiceOf(11, "Immediate"));
    QStringList shown;
    for (const auto &message : m_fixture->prompter.messages) {
        QCOMPARE(message.buttons, platform::Prompter::Buttons::YesNo);
        QCOMPARE(message.icon, platform::Prompter::Icon::Information);
        shown.append(message.text.section(QLatin1Char(':'), 0, 0).mid(11));
    }
    QCOMPARE(shown, warned);
    QVERIFY(m_fixture->prompter.messages.first().text.contains(QStringLiteral("all other messages")));
    if (warned.contains(QStringLiteral("South")))
        QVERIFY(m_fixture->prompter.messages.at(warned.indexOf(QStringLiteral("South")))
                    .text.contains(QStringLiteral("not compatible with DorvikII")));
    const platform::ProfileFile::Snapshot settings = platform::ProfileFile(m_fixture->profile.path()).read();
    QCOMPARE(settings.integer(QStringLiteral("Warnings"), QStringLiteral("ImmediateDorvikII"), 1), dorvikKey);
    QCOMPARE(settings.integer(QStringLiteral("Warnings"), QStringLiteral("ImmediateLumbra95"), 1), lumbraKey);
    QCOMPARE(listed("South", "b.msw").startDay, 11);
}

void tst_MessageCommands::siteGoneIsSkipped()
{
    const QList<SiteInfo> changed =
        commands().removeMessages({"North", "Gone", "West"}, {listed("North", "b.msw")});
    QCOMPARE(changed.size(), 2);
    QCOMPARE(namesIn("North"), (QByteArrayList{"a.msw:1", "c.msw:2"}));
    QCOMPARE(namesIn("West"), QByteArrayList());
    QCOMPARE(m_fixture->warnings(), QStringList{SiteGone.arg(QStringLiteral("Gone"))});
}

void tst_MessageCommands::lockedDatabaseChangesNothing()
{
    const QByteArray before = Fixture::readFile(m_fixture->database());
    {
        SiteStore other(m_fixture->database(), SiteStore::Access::Read);
        QVERIFY(commands().removeMessages({"North"}, {listed("North", "b.msw")}).isEmpty());
        other.close();
    }
    QCOMPARE(Fixture::readFile(m_fixture->database()), before);
    QCOMPARE(m_fixture->warnings().size(), 1);
}

void tst_MessageCommands::editStartsTheEditorForEachMessage()
{
    commands().editMessages({listed("North", "a.msw"), listed("North", "c.msw")});
    commands().editMessages({});
    QCOMPARE(m_fixture->starter.programs(),
             (QStringList{QStringLiteral("Quillpad"), QStringLiteral("Quillpad"), QStringLiteral("Quillpad")}));
    const QString folder = m_fixture->messages();
    QCOMPARE(m_fixture->starter.starts.at(0).arguments, QStringList{folder + QStringLiteral("/a.msw")});
    QCOMPARE(m_fixture->starter.starts.at(1).arguments, QStringList{folder + QStringLiteral("/c.msw")});
    QCOMPARE(m_fixture->starter.starts.at(2).arguments, QStringList());
    QCOMPARE(m_fixture->starter.starts.at(0).show, platform::ShowState::Normal);
}

QTEST_GUILESS_MAIN(tst_MessageCommands)
#include "tst_MessageCommands.moc"
