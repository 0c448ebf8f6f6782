#include "venuebook/dialogs/GroupListPane.h"

#include "venuebook/groups/GroupMembership.h"

#include "tests/fixtures/ModalAnswerer.h"
#include "tests/venuebook/devices/UserInput.h"
#include "tests/venuebook/dialogs/DialogFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using dialogtest::clickRow;
using dialogtest::doubleClickRow;
using dialogtest::Fixture;
using dialogtest::Memberships;
using dialogtest::texts;
using suite::sitestore::SiteStore;
using fixtures::control;
using fixtures::ModalAnswerer;
using venuebook::dialogs::GroupListPane;
using namespace Qt::StringLiterals;

namespace {

struct Shown {
    QString caption;
    QString prompt;
    QString names;
};

// Answers the Remove dialog with the button, noting what it showed.
std::function<void(QWidget *)> answerRemove(const QString &button, Shown &shown)
{
    return [button, &shown](QWidget *dialog) {
        shown = {dialog->windowTitle(), control<QLabel>(*dialog, "prompt")->text(),
                 control<QLineEdit>(*dialog, "names")->text()};
        QTest::mouseClick(control<QPushButton>(*dialog, button), Qt::LeftButton);
    };
}

} // namespace

class tst_GroupListPane : public QObject {
    Q_OBJECT
private slots:
    void listsTheDocumentsGroups();
    void selectionNarrowsTheSiteList();
    void selectAndDeselectAll();
    void removeGroups_data();
    void removeGroups();
    void removeEveryGroup();
    void removeFailureSaysWhy();
    void openGroupByDoubleClick();
    void commandsNeedASelection();
};

void tst_GroupListPane::listsTheDocumentsGroups()
{
    Fixture f;
    f.prepare();
    auto &document = f.make();
    GroupListPane pane(document, *f.changes, f.prompter);
    pane.show();
    auto *list = control<QListWidget>(pane, "groupList");
    QCOMPARE(texts(*list), (QStringList{u"West"_s, u"East"_s, u"North"_s}));
    QVERIFY(!list->item(0)->icon().isNull());

    clickRow(*list, u"East"_s);
    QVERIFY(pane.hasSelection());
    // A refill from the document lists the groups as they are now, none selected.
    QVERIFY(f.profile.setGroups({u"West"_s, u"Annex"_s}).isDone());
    document.refreshAll();
    QCOMPARE(texts(*list), (QStringList{u"West"_s, u"Annex"_s}));
    QVERIFY(!pane.hasSelection());
}

void tst_GroupListPane::selectionNarrowsTheSiteList()
{
    Fixture f;
    f.prepare();
    auto &document = f.make();
    GroupListPane pane(document, *f.changes, f.prompter);
    pane.show();
    QSignalSpy changed(&pane, &GroupListPane::selectionChanged);
    auto *list = control<QListWidget>(pane, "groupList");

    clickRow(*list, u"North"_s);
    QCOMPARE(changed.last().at(0).toStringList(), QStringList{u"North"_s});
    clickRow(*list, u"West"_s, Qt::ControlModifier);
    QCOMPARE(pane.selectedGroups(), (QStringList{u"West"_s, u"North"_s}));
    QCOMPARE(changed.last().at(0).toStringList(), pane.selectedGroups());

    // What the main window lists for that selection: the sites in either group, in key order.
    QStringList listed;
    for (const int index : venuebook::groups::GroupMembership::listedSites(document.siteEntries(), pane.selectedGroups()))
        listed.append(QString::fromLatin1(document.siteEntries().at(index).siteName));
    QCOMPARE(listed, (QStringList{u"Gate"_s, u"Hall"_s}));
}

void tst_GroupListPane::selectAndDeselectAll()
{
    Fixture f;
    f.prepare();
    GroupListPane pane(f.make(), *f.changes, f.prompter);
    pane.show();
    QSignalSpy changed(&pane, &GroupListPane::selectionChanged);
    pane.selectAll();
    QCOMPARE(pane.selectedGroups(), (QStringList{u"West"_s, u"East"_s, u"North"_s}));
    QCOMPARE(changed.last().at(0).toStringList(), pane.selectedGroups());
    pane.deselectAll();
    QVERIFY(!pane.hasSelection());
    QCOMPARE(changed.last().at(0).toStringList(), QStringList());
}

void tst_GroupListPane::removeGroups_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Memberships>("after");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("confirmed") << "okButton"
                               << Memberships{{"Lobby", {}}, {"Hall", {"West"}}, {"Gate", {}}} << QStringList{u"West"_s};
    QTest::newRow("declined") << "cancelButton"
                              << Memberships{{"Lobby", {"East"}}, {"Hall", {"West"}}, {"Gate", {"East", "North"}}}
                              << QStringList{u"West"_s, u"East"_s, u"North"_s};
}

void tst_GroupListPane::removeGroups()
{
    QFETCH(QString, button);
    QFETCH(Memberships, after);
    QFETCH(QStringList, listed);

    Fixture f;
    f.prepare();
    GroupListPane pane(f.make(), *f.changes, f.prompter);
    pane.show();
    auto *list = control<QListWidget>(pane, "groupList");
    clickRow(*list, u"North"_s);
    clickRow(*list, u"East"_s, Qt::ControlModifier);

    Shown shown;
    {
        ModalAnswerer answerer(answerRemove(button, shown));
        pane.removeGroups();
        QCOMPARE(answerer.shown, 1);
    }
    QCOMPARE(shown.caption, u"Remove Groups"_s);
    QCOMPARE(shown.prompt, u"Groups:"_s);
    QCOMPARE(shown.names, u"East, North"_s);
    QVERIFY(f.prompter.messages.isEmpty());
    QCOMPARE(f.storedGroups(), after);
    QCOMPARE(f.listedGroups(), listed);
    QCOMPARE(texts(*list), listed);
}

void tst_GroupListPane::removeEveryGroup()
{
    Fixture f;
    f.prepare();
    GroupListPane pane(f.make(), *f.changes, f.prompter);
    pane.show();
    pane.selectAll();
    Shown shown;
    {
        ModalAnswerer answerer(answerRemove(u"okButton"_s, shown));
        pane.removeGroups();
    }
    QCOMPARE(shown.names, u"West, East, North"_s);
    QCOMPARE(f.storedGroups(), (Memberships{{"Lobby", {}}, {"Hall", {}}, {"Gate", {}}}));
    QCOMPARE(f.listedGroups(), QStringList());
    QVERIFY(!f.profile.read().file().keys(u"Groups"_s).size());
    QCOMPARE(control<QListWidget>(pane, "groupList")->count(), 0);
}

void tst_GroupListPane::removeFailureSaysWhy()
{
    Fixture f;
    f.prepare();
    GroupListPane pane(f.make(), *f.changes, f.prompter);
    pane.show();
    clickRow(*control<QListWidget>(pane, "groupList"), u"East"_s);
    const QList<QByteArray> files = f.files();
    Shown shown;
    QString expected;
    {
        const SiteStore holder(f.database(), SiteStore::Access::Change);
        expected = f.storeFailure();
        ModalAnswerer answerer(answerRemove(u"okButton"_s, shown));
        pane.removeGroups();
    }
    QVERIFY(!expected.isEmpty());
    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(f.prompter.messages[0].text, expected);
    QCOMPARE(f.prompter.messages[0].icon, platform::Prompter::Icon::Exclamation);
    QCOMPARE(f.files(), files);
    QCOMPARE(texts(*control<QListWidget>(pane, "groupList")), (QStringList{u"West"_s, u"East"_s, u"North"_s}));
    QCOMPARE(pane.selectedGroups(), QStringList{u"East"_s});
}

void tst_GroupListPane::openGroupByDoubleClick()
{
    Fixture f;
    f.prepare();
    auto &document = f.make();
    GroupListPane pane(document, *f.changes, f.prompter);
    pane.show();
    QStringList members;
    ModalAnswerer answerer([&](QWidget *editor) {
        members = texts(*control<QListWidget>(*editor, "groupSites"));
        clickRow(*control<QListWidget>(*editor, "allSites"), u"Hall"_s);
        QTest::mouseClick(control<QPushButton>(*editor, "includeSite"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(*editor, "okButton"), Qt::LeftButton);
    });
    QSignalSpy refilled(&document, &venuebook::document::VenuebookDocument::groupsChanged);
    doubleClickRow(*control<QListWidget>(pane, "groupList"), u"East"_s);
    QCOMPARE(answerer.captions, QStringList{u"Group Editor"_s});
    QCOMPARE(members, (QStringList{u"Gate"_s, u"Lobby"_s}));
    QCOMPARE(f.stored("Hall").groups, (QList<QByteArray>{"East", "West"}));
    // The editor writes the list sorted; the pane shows it so.
    QCOMPARE(refilled.size(), 1);
    QCOMPARE(texts(*control<QListWidget>(pane, "groupList")), (QStringList{u"East"_s, u"North"_s, u"West"_s}));
    QCOMPARE(document.siteEntries().at(1).siteName, QByteArray("Hall"));
    QCOMPARE(document.siteEntries().at(1).groups, (QList<QByteArray>{"East", "West"}));
}

void tst_GroupListPane::commandsNeedASelection()
{
    Fixture f;
    f.prepare();
    GroupListPane pane(f.make(), *f.changes, f.prompter);
    pane.show();
    ModalAnswerer answerer([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    pane.openGroup();
    pane.removeGroups();
    QCOMPARE(answerer.shown, 0);
    QVERIFY(!pane.hasSelection());
}

QTEST_MAIN(tst_GroupListPane)
#include "tst_GroupListPane.moc"
