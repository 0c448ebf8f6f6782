// Every writer of the site database in the site manager goes by what the program knows of the
// file, as its context hands the document's verdict to each: a file known to be damaged is
// refused at once with the damage, the same text everywhere, and nothing is written; a file
// known to be sound is changed without its whole being checked again.

#include "tests/venuebook/document/DocumentFixture.h"

#include "venuebook/document/SiteDeviceUsers.h"
#include "venuebook/document/VenuebookDocument.h"
#include "venuebook/groups/GroupChanges.h"
#include "venuebook/messages/MessageCommands.h"

#include "platform/RunTimeError.h"
#include "suite/sitestore/MsgListItem.h"
#include "tests/suite/sitestore/SiteBaseBytes.h"

#include <QTest>

using namespace documenttest;
using venuebook::document::NewSiteChoices;
using venuebook::document::VenuebookDocument;

namespace {

constexpr std::chrono::milliseconds LockWait(200);

// What the writer `writer` shows when it changes the site E (at index 4 of the list): empty
// when it did.
QString changeSiteE(Fixture &f, VenuebookDocument &document, const QString &writer)
{
    if (writer == QStringLiteral("add messages")) {
        document.addMessages({4}, {QDir(f.messages()).filePath(QStringLiteral("new.msw"))});
    } else if (writer == QStringLiteral("transmit")) {
        document.transmitSites({4});
    } else if (writer == QStringLiteral("message pane")) {
        venuebook::messages::MessageCommands commands(
            {f.prompter, f.starter, f.profile, f.install(), f.installFile(QStringLiteral("pastschd.ini")), LockWait, &f.verdict});
        commands.removeMessages({"E"}, {suite::sitestore::MsgListItem(f.stored("E").messages.first())});
    } else if (writer == QStringLiteral("group editor")) {
        venuebook::groups::GroupChanges changes(f.install(), f.profile, LockWait, &f.verdict);
        if (const std::optional<QString> failure = changes.saveGroup(QStringLiteral("North"), {QStringLiteral("E")}))
            return *failure;
    } else {
        venuebook::document::SiteDeviceUsers users(f.database(), LockWait, &f.verdict);
        try {
            users.setDevice({QStringLiteral("E")}, QStringLiteral("Network"));
        } catch (const platform::RunTimeError &error) {
            return error.description();
        }
    }
    return f.warnings().join(QLatin1Char('\n'));
}

} // namespace

class tst_SiteDatabaseWriters : public QObject {
    Q_OBJECT

private slots:
    void writersGoByWhatIsKnownOfTheFile_data();
    void writersGoByWhatIsKnownOfTheFile();
};

void tst_SiteDatabaseWriters::writersGoByWhatIsKnownOfTheFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("damaged");
    for (const char *writer : {"add messages", "transmit", "message pane", "group editor", "device editor"}) {
        QTest::addRow("%s, damaged", writer) << QString::fromLatin1(writer) << true;
        QTest::addRow("%s, sound", writer) << QString::fromLatin1(writer) << false;
    }
}

void tst_SiteDatabaseWriters::writersGoByWhatIsKnownOfTheFile()
{
    QFETCH(QString, writer);
    QFETCH(bool, damaged);
    Fixture f;
    f.store({f.site("A", {"a.msw"}), f.site("B", {"b.msw"}), f.site("C"), f.site("D"), f.site("E", {"e.msw"})});
    f.message("new.msw", 0);
    VenuebookDocument &document = f.make();
    QCOMPARE(document.siteEntries().size(), 5);

    // The first change, New Site, checks the whole file, just written, and the program knows
    // from then on what it found: here the key of A leads to B's record, and B's to A's, which
    // only a look into the records finds.
    if (damaged) {
        const QByteArray sound = Fixture::readFile(f.database());
        const qint32 root = sitebase::numberIn(sound, 284);
        const qint32 valueA = root + 88;
        const qint32 valueB = valueA + 4;
        QVERIFY(Fixture::writeFile(f.database(), sitebase::withNumbers(sound, {{valueA, sitebase::numberIn(sound, valueB)},
                                                                               {valueB, sitebase::numberIn(sound, valueA)}})));
    }
    QCOMPARE(document.storeNewSite(f.site("New"), NewSiteChoices{}), !damaged);
    QVERIFY(f.recordsChecked > 0);
    const QString expected = f.warnings().join(QLatin1Char('\n'));
    QCOMPARE(expected.startsWith(QStringLiteral("[DAMAGED] ")), damaged);
    f.prompter.messages.clear();
    f.recordsChecked = 0;
    const QByteArray before = Fixture::readFile(f.database());

    QCOMPARE(changeSiteE(f, document, writer), expected);

    if (damaged) {
        QCOMPARE(Fixture::readFile(f.database()), before);
        QVERIFY(f.starter.starts.isEmpty());
        QVERIFY(f.jobFolders().isEmpty());
    } else {
        QVERIFY(Fixture::readFile(f.database()) != before);
        // What the writer left is known as well: the next change checks nothing either.
        QVERIFY(document.storeNewSite(f.site("Newer"), NewSiteChoices{}));
    }
    QCOMPARE(f.recordsChecked, 0);
}

QTEST_MAIN(tst_SiteDatabaseWriters)
#include "tst_SiteDatabaseWriters.moc"
