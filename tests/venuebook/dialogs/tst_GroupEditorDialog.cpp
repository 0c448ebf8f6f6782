#include "venuebook/dialogs/GroupEditorDialog.h"

#include "tests/venuebook/devices/UserInput.h"
#include "tests/venuebook/dialogs/DialogFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using dialogtest::clickRow;
using dialogtest::doubleClickRow;
using dialogtest::Fixture;
using dialogtest::Memberships;
using dialogtest::texts;
using suite::sitestore::SiteStore;
using fixtures::control;
using platform::Prompter;
using venuebook::dialogs::GroupEditorDialog;
using venuebook::groups::GroupEditorSetup;
using namespace Qt::StringLiterals;

namespace {

const QString NoSiteOfAll = u"You must first select a site or sites from the list of all sites."_s;
const QString NoSiteOfGroup = u"You must first select a site or sites from\r\nthe list of sites in this group."_s;

GroupEditorSetup setupFor(Fixture &f, const QString &opened, const QList<int> &selected = {})
{
    return opened.isEmpty() ? GroupEditorSetup::forNewGroup(f.make().siteEntries(), selected)
                            : GroupEditorSetup::forGroup(f.make().siteEntries(), opened);
}

} // namespace

class tst_GroupEditorDialog : public QObject {
    Q_OBJECT
private slots:
    void opens_data();
    void opens();
    void includeAndRemoveSites();
    void movesWithoutSelectionSaySo();
    void ok_data();
    void ok();
    void refusedNameStaysOpen_data();
    void refusedNameStaysOpen();
    void databaseFailureStaysOpen();
    void cancelWritesNothing();
};

void tst_GroupEditorDialog::opens_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("members");
    QTest::newRow("an existing group") << "East" << QList<int>{} << QStringList{u"Gate"_s, u"Lobby"_s};
    QTest::newRow("a new group from the selected sites") << "" << QList<int>{2, 1} << QStringList{u"Hall"_s, u"Lobby"_s};
    QTest::newRow("a new group, nothing selected") << "" << QList<int>{} << QStringList{};
}

void tst_GroupEditorDialog::opens()
{
    QFETCH(QString, opened);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, members);
    Fixture f;
    f.prepare();
    GroupEditorDialog dialog(setupFor(f, opened, selected), *f.changes, f.prompter);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), u"Group Editor"_s);
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels.append(label->text());
    QCOMPARE(labels, (QStringList{u"Group Name:"_s, u"All Sites:"_s, u"Sites in this group:"_s}));
    QCOMPARE(control<QPushButton>(dialog, "includeSite")->text(), u"Include Site"_s);
    QCOMPARE(control<QPushButton>(dialog, "removeSite")->text(), u"Remove Site"_s);
    QCOMPARE(control<QLineEdit>(dialog, "groupName")->text(), opened);
    // The database orders its sites by key; the lists sort them by name.
    QCOMPARE(texts(*control<QListWidget>(dialog, "allSites")), (QStringList{u"Gate"_s, u"Hall"_s, u"Lobby"_s}));
    QCOMPARE(texts(*control<QListWidget>(dialog, "groupSites")), members);
}

void tst_GroupEditorDialog::includeAndRemoveSites()
{
    Fixture f;
    f.prepare();
    GroupEditorDialog dialog(setupFor(f, u"East"_s), *f.changes, f.prompter);
    dialog.show();
    auto *all = control<QListWidget>(dialog, "allSites");
    auto *group = control<QListWidget>(dialog, "groupSites");

    // Gate is in the group already, and is not listed twice.
    clickRow(*all, u"Gate"_s);
    clickRow(*all, u"Hall"_s, Qt::ControlModifier);
    QTest::mouseClick(control<QPushButton>(dialog, "includeSite"), Qt::LeftButton);
    QCOMPARE(texts(*group), (QStringList{u"Gate"_s, u"Hall"_s, u"Lobby"_s}));

    clickRow(*group, u"Gate"_s);
    clickRow(*group, u"Lobby"_s, Qt::ControlModifier);
    QTest::mouseClick(control<QPushButton>(dialog, "removeSite"), Qt::LeftButton);
    QCOMPARE(texts(*group), QStringList{u"Hall"_s});

    doubleClickRow(*all, u"Lobby"_s);
    QCOMPARE(texts(*group), (QStringList{u"Hall"_s, u"Lobby"_s}));
    QVERIFY(f.prompter.messages.isEmpty());
    QCOMPARE(dialog.members(), (QStringList{u"Hall"_s, u"Lobby"_s}));
}

void tst_GroupEditorDialog::movesWithoutSelectionSaySo()
{
    Fixture f;
    f.prepare();
    GroupEditorDialog dialog(setupFor(f, u"East"_s), *f.changes, f.prompter);
    dialog.show();
    QTest::mouseClick(control<QPushButton>(dialog, "includeSite"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(dialog, "removeSite"), Qt::LeftButton);
    QCOMPARE(f.prompter.messages.size(), 2);
    QCOMPARE(f.prompter.messages[0].text, NoSiteOfAll);
    QCOMPARE(f.prompter.messages[1].text, NoSiteOfGroup);
    QCOMPARE(f.prompter.messages[1].icon, Prompter::Icon::Exclamation);
    QCOMPARE(texts(*control<QListWidget>(dialog, "groupSites")), (QStringList{u"Gate"_s, u"Lobby"_s}));
    QVERIFY(dialog.isVisible());
}

void tst_GroupEditorDialog::ok_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("typed"); // the name field retyped; null: left as it is
    QTest::addColumn<QStringList>("removed"); // from "Sites in this group:"
    QTest::addColumn<Memberships>("after");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("opened, unchanged name, a site removed")
        << "East" << QString() << QStringList{u"Lobby"_s}
        << Memberships{{"Lobby", {}}, {"Hall", {"West"}}, {"Gate", {"East", "North"}}}
        << QStringList{u"East"_s, u"North"_s, u"West"_s};
    QTest::newRow("opened, renamed in case: the memberships move")
        << "East" << "EAST" << QStringList{}
        << Memberships{{"Lobby", {"EAST"}}, {"Hall", {"West"}}, {"Gate", {"EAST", "North"}}}
        << QStringList{u"EAST"_s, u"North"_s, u"West"_s};
    QTest::newRow("opened, renamed: the old group stays with its members")
        << "East" << "South" << QStringList{u"Gate"_s}
        << Memberships{{"Lobby", {"East", "South"}}, {"Hall", {"West"}}, {"Gate", {"East", "North"}}}
        << QStringList{u"East"_s, u"North"_s, u"South"_s, u"West"_s};
    QTest::newRow("new group without sites is listed")
        << "" << "Annex" << QStringList{}
        << Memberships{{"Lobby", {"East"}}, {"Hall", {"West"}}, {"Gate", {"East", "North"}}}
        << QStringList{u"Annex"_s, u"East"_s, u"North"_s, u"West"_s};
    QTest::newRow("blanks around the name are dropped")
        << "" << "  Annex " << QStringList{}
        << Memberships{{"Lobby", {"East"}}, {"Hall", {"West"}}, {"Gate", {"East", "North"}}}
        << QStringList{u"Annex"_s, u"East"_s, u"North"_s, u"West"_s};
}

void tst_GroupEditorDialog::ok()
{
    QFETCH(QString, opened);
    QFETCH(QString, typed);
    QFETCH(QStringList, removed);
    QFETCH(Memberships, after);
    QFETCH(QStringList, listed);

    Fixture f;
    f.prepare();
    GroupEditorDialog dialog(setupFor(f, opened), *f.changes, f.prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    if (!typed.isNull())
        device_input::retype(control<QLineEdit>(dialog, "groupName"), typed);
    auto *group = control<QListWidget>(dialog, "groupSites");
    for (const QString &site : removed)
        clickRow(*group, site, Qt::ControlModifier);
    if (!removed.isEmpty())
        QTest::mouseClick(control<QPushButton>(dialog, "removeSite"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);

    QVERIFY(f.prompter.messages.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.storedGroups(), after);
    QCOMPARE(f.listedGroups(), listed);
}

void tst_GroupEditorDialog::refusedNameStaysOpen_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("blank") << "East" << "   " << "Group Name cannot be left blank.";
    QTest::newRow("new, taken in another case")
        << "" << "west" << "A group named west already exists.\r\nPlease enter a new group name.";
    QTest::newRow("opened, renamed to another group")
        << "East" << "North" << "A group named North already exists.\r\nPlease enter a new group name.";
}

void tst_GroupEditorDialog::refusedNameStaysOpen()
{
    QFETCH(QString, opened);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    Fixture f;
    f.prepare();
    const QList<QByteArray> files = f.files();
    GroupEditorDialog dialog(setupFor(f, opened), *f.changes, f.prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *field = control<QLineEdit>(dialog, "groupName");
    device_input::retype(field, typed);
    QTest::keyClick(field, Qt::Key_Return);

    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(f.prompter.messages[0].text, refusal);
    QCOMPARE(f.prompter.messages[0].icon, Prompter::Icon::Exclamation);
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), typed);
    QCOMPARE(f.files(), files);
}

void tst_GroupEditorDialog::databaseFailureStaysOpen()
{
    Fixture f;
    f.prepare();
    const QList<QByteArray> files = f.files();
    GroupEditorDialog dialog(setupFor(f, u"East"_s), *f.changes, f.prompter);
    dialog.show();
    clickRow(*control<QListWidget>(dialog, "groupSites"), u"Lobby"_s);
    QTest::mouseClick(control<QPushButton>(dialog, "removeSite"), Qt::LeftButton);
    QString expected;
    {
        const SiteStore holder(f.database(), SiteStore::Access::Change);
        expected = f.storeFailure();
        QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    }
    QVERIFY(!expected.isEmpty());
    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(f.prompter.messages[0].text, expected);
    QCOMPARE(f.prompter.messages[0].icon, Prompter::Icon::Exclamation);
    QVERIFY(dialog.isVisible());
    QCOMPARE(f.files(), files);

    // Once the other session is gone, OK again stores the group.
    QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.stored("Lobby").groups, QList<QByteArray>());
}

void tst_GroupEditorDialog::cancelWritesNothing()
{
    Fixture f;
    f.prepare();
    const QList<QByteArray> files = f.files();
    GroupEditorDialog dialog(setupFor(f, u"East"_s), *f.changes, f.prompter);
    dialog.show();
    device_input::retype(control<QLineEdit>(dialog, "groupName"), u"South"_s);
    QTest::mouseClick(control<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.files(), files);
}

QTEST_MAIN(tst_GroupEditorDialog)
#include "tst_GroupEditorDialog.moc"
