#include "tests/venuebook/document/DocumentFixture.h"

#include "venuebook/panes/MessageListPane.h"
#include "venuebook/panes/SiteListPane.h"
#include "venuebook/scheduleforms/MessageFileDialog.h"
#include "venuebook/scheduleforms/ScheduleDialog.h"

#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/ModalAnswerer.h"
#include "tests/tickerbox/UserInput.h"
#include "tests/venuebook/scheduleforms/FileDialogHand.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace documenttest;
using venuebook::panes::MessageListPane;
using venuebook::panes::SiteListPane;

namespace {

QStringList strings(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}

// The folder is read in the background; the user waits for its files to show before typing.
void waitForTheFiles(QFileDialog &dialog)
{
    auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    QVERIFY(list);
    const int files = int(QDir(dialog.directory()).entryList({QStringLiteral("*.msw")}, QDir::Files).size());
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), files);
}

// Ctrl+clicks each file in the dialog's list, then presses Open.
void clickFilesAndOpen(QFileDialog &dialog, const QStringList &names)
{
    waitForTheFiles(dialog);
    auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    for (const QString &name : names) {
        const QModelIndexList found = list->model()->match(list->model()->index(0, 0, list->rootIndex()),
                                                           Qt::DisplayRole, name, 1, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualRect(found.first()).center());
    }
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
}

// Answers the message file dialog, of this mode, by choosing these files.
std::unique_ptr<fixtures::ModalAnswerer> choosingFiles(QFileDialog::FileMode mode, const QStringList &names)
{
    return std::make_unique<fixtures::ModalAnswerer>([mode, names](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->fileMode(), mode);
        clickFilesAndOpen(*dialog, names);
    });
}

// Presses OK in the scheduling dialog after choosing these entries, "list=entry" each.
void schedule(QWidget *modal, const QStringList &choices)
{
    auto *dialog = qobject_cast<venuebook::scheduleforms::ScheduleDialog *>(modal);
    QVERIFY(dialog);
    for (const QString &choice : choices)
        user_input::chooseItem(dialog->findChild<QComboBox *>(choice.section(QLatin1Char('='), 0, 0)),
                               choice.section(QLatin1Char('='), 1));
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okButton"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

} // namespace

class tst_MessageListPane : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheCommonMessages();
    void headerLooksAsAPlainListsDoes_data();
    void headerLooksAsAPlainListsDoes();
    void columnWidths_data();
    void columnWidths();
    void insertGoesAboveTheSelectedMessage();
    void insertCancelledChangesNothing();
    void replaceTheSelectedMessage();
    void removeAsksFirst_data();
    void removeAsksFirst();
    void scheduleImmediateShowsTheOthersAsAlways();
    void scheduleByDoubleClickOnOneSite();
    void editStartsAnEditorPerSelectedMessage();
    void selectAllAndDeselectAll();
    void siteTakenAwayMeanwhileIsSkipped();

private:
    void makePanes();
    void selectSites(const QStringList &names);
    void clickRows(const QList<int> &rows);
    QStringList rows(int column = 0) const;
    QByteArrayList storedNames(const QByteArray &site) const;

    std::unique_ptr<Fixture> m_fixture;
    std::unique_ptr<fixtures::ManualClock> m_clock;
    std::unique_ptr<SiteListPane> m_sites;
    std::unique_ptr<MessageListPane> m_pane;
    QList<QStringList> m_removeAsked;
    bool m_removeAnswer = true;
    QList<QByteArray> m_unsent;
};

void tst_MessageListPane::init()
{
    m_fixture = std::make_unique<Fixture>();
    m_clock = std::make_unique<fixtures::ManualClock>();
    m_removeAsked.clear();
    m_removeAnswer = true;
    m_unsent.clear();
    SiteInfo north = m_fixture->site("North", {"a.msw", "b.msw", "c.msw"});
    north.sent = 1;
    SiteInfo south = m_fixture->site("South", {"c.msw", "b.msw"});
    south.sent = 1;
    south.compatibility = 1;
    m_fixture->message("d.msw", 0);
    m_fixture->message("e.msw", 0);
    m_fixture->message("z.msw", 0);
    m_fixture->store({north, south});
    QVERIFY(QDir::setCurrent(m_fixture->install()));
}

void tst_MessageListPane::makePanes()
{
    m_fixture->make();
    m_sites = std::make_unique<SiteListPane>();
    m_sites->setDocument(m_fixture->document.get());
    venuebook::panes::MessagePaneServices services{
        {m_fixture->prompter, m_fixture->starter, m_fixture->profile, m_fixture->install(),
         m_fixture->installFile(QStringLiteral("pastschd.ini")), std::chrono::milliseconds(200)},
        *m_clock,
        [this] { return m_sites->selectedSites(); },
        [this](const QStringList &names) {
            m_removeAsked.append(names);
            return m_removeAnswer;
        },
        [this](const QList<QByteArray> &names) { m_unsent += names; },
        m_fixture->messages()};
    m_pane = std::make_unique<MessageListPane>(*m_fixture->document, services);
    m_sites->resize(200, 300);
    m_pane->resize(600, 300);
    m_sites->show();
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
}

void tst_MessageListPane::cleanup()
{
    m_pane.reset();
    m_sites.reset();
    m_fixture.reset();
}

void tst_MessageListPane::selectSites(const QStringList &names)
{
    for (int row = 0; row < m_sites->count(); ++row) {
        if (names.contains(m_sites->item(row)->text()))
            QTest::mouseClick(m_sites->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              m_sites->visualItemRect(m_sites->item(row)).center());
    }
    QTRY_VERIFY(m_pane->topLevelItemCount() > 0);
}

void tst_MessageListPane::clickRows(const QList<int> &rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        QTest::mouseClick(m_pane->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          m_pane->visualItemRect(m_pane->topLevelItem(rows.at(i))).center());
    QCOMPARE(m_pane->selectedRows(), rows);
}

QStringList tst_MessageListPane::rows(int column) const
{
    QStringList texts;
    for (int row = 0; row < m_pane->topLevelItemCount(); ++row)
        texts.append(m_pane->topLevelItem(row)->text(column));
    return texts;
}

QByteArrayList tst_MessageListPane::storedNames(const QByteArray &site) const
{
    QByteArrayList names;
    for (const MsgInfo &message : m_fixture->stored(site).messages)
        names.append(message.fileName + ':' + QByteArray::number(message.sortKey));
    return names;
}

void tst_MessageListPane::showsTheCommonMessages()
{
    makePanes();
    QCOMPARE(m_pane->headerItem()->text(0), QStringLiteral("Message Name"));
    QCOMPARE(m_pane->headerItem()->text(1), QStringLiteral("Start Day / Time"));
    QCOMPARE(m_pane->headerItem()->text(2), QStringLiteral("Stop Day / Time"));
    QCOMPARE(m_pane->topLevelItemCount(), 0);

    selectSites({QStringLiteral("North"), QStringLiteral("South")});
    QCOMPARE(rows(), strings({"c.msw", "b.msw"}));
    QVERIFY(!m_pane->topLevelItem(0)->icon(0).isNull());
    QVERIFY(!m_pane->hasSelection());
    clickRows({1});
    QVERIFY(m_pane->hasSelection());
}

void tst_MessageListPane::headerLooksAsAPlainListsDoes_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("as it starts") << 0;
    QTest::newRow("in a larger face once shown") << 20;
}

// The header measures its captions in its own face, not in bold as Qt does: it must still stand
// as Qt's own header of such a list stands, as tall, its captions where they were, also once its
// face changes.
void tst_MessageListPane::headerLooksAsAPlainListsDoes()
{
    QFETCH(int, pointSize);
    makePanes();
    QTreeWidget plain;
    if (pointSize > 0) {
        QFont font = m_pane->font();
        font.setPointSize(pointSize);
        m_pane->setFont(font);
        plain.setFont(font);
    }
    plain.setHeaderLabels({m_pane->headerItem()->text(0), m_pane->headerItem()->text(1), m_pane->headerItem()->text(2)});
    plain.resize(m_pane->size());
    for (int column = 0; column < 3; ++column)
        plain.header()->resizeSection(column, m_pane->header()->sectionSize(column));
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QCOMPARE(m_pane->header()->sizeHint().height(), plain.header()->sizeHint().height());
    QCOMPARE(m_pane->header()->geometry(), plain.header()->geometry());
    QCOMPARE(m_pane->header()->grab().toImage(), plain.header()->grab().toImage());
}

void tst_MessageListPane::columnWidths_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("kept") << QByteArray("xName=120\r\nxStart=90\r\nxStop=80\r\n") << QList<int>{120, 90, 80};
    QTest::newRow("one missing") << QByteArray("xName=120\r\nxStop=80\r\n") << QList<int>{120, -1, 80};
}

void tst_MessageListPane::columnWidths()
{
    QFETCH(QByteArray, settings);
    QFETCH(QList<int>, widths);
    QVERIFY(Fixture::writeFile(m_fixture->profile.path(),
                               Fixture::readFile(m_fixture->profile.path()) + "[Settings]\r\n" + settings));
    makePanes();
    const int clientWidth = m_pane->viewport()->width();
    for (int column = 0; column < 3; ++column) {
        const int expected = widths.at(column) >= 0 ? widths.at(column) : (clientWidth - 1) / 2;
        QCOMPARE(m_pane->header()->sectionSize(column), expected);
    }
    m_pane->header()->resizeSection(1, 150);
    m_pane.reset();
    const suite::profile::VenuebookReading written = m_fixture->profile.read();
    QCOMPARE(written.messageColumns(1000).start, 150);
    QCOMPARE(written.messageColumns(1000).name, widths.at(0));
}

void tst_MessageListPane::insertGoesAboveTheSelectedMessage()
{
    makePanes();
    selectSites({QStringLiteral("North"), QStringLiteral("South")});
    clickRows({1}); // b.msw

    const auto answerer = choosingFiles(QFileDialog::ExistingFiles, strings({"e.msw", "a.msw", "d.msw"}));
    m_pane->insertMessages();

    QCOMPARE(answerer->captions, QStringList{QStringLiteral("Insert Messages")});
    // Both sites have five messages now, all of them common: the list is in North's order.
    QCOMPARE(rows(), strings({"a.msw", "d.msw", "e.msw", "b.msw", "c.msw"}));
    QCOMPARE(m_pane->selectedRows(), QList<int>{1});
    QCOMPARE(storedNames("North"), (QByteArrayList{"a.msw:1", "d.msw:2", "e.msw:3", "b.msw:4", "c.msw:5"}));
    QCOMPARE(storedNames("South"), (QByteArrayList{"c.msw:1", "a.msw:2", "d.msw:3", "e.msw:4", "b.msw:5"}));
    QCOMPARE(m_fixture->warnings(),
             QStringList{QStringLiteral("Site North already contains message a.msw.\r\n"
                                        "It will not be duplicated in the message list.")});
    QCOMPARE(m_unsent, (QList<QByteArray>{"North", "South"}));
    QCOMPARE(m_fixture->stored("North").sent, 0);
    QCOMPARE(rows(1).at(1), QStringLiteral("Always "));
}

void tst_MessageListPane::insertCancelledChangesNothing()
{
    makePanes();
    selectSites({QStringLiteral("North")});
    clickRows({0});
    const QByteArray before = Fixture::readFile(m_fixture->database());
    fixtures::ModalAnswerer answerer([](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        file_dialog_hand::cancel(*dialog);
    });
    m_pane->insertMessages();
    QCOMPARE(answerer.shown, 1);
    QCOMPARE(Fixture::readFile(m_fixture->database()), before);
    QCOMPARE(rows(), strings({"a.msw", "b.msw", "c.msw"}));
    QVERIFY(m_unsent.isEmpty());
}

void tst_MessageListPane::replaceTheSelectedMessage()
{
    makePanes();
    selectSites({QStringLiteral("North"), QStringLiteral("South")});
    clickRows({1}); // b.msw

    const auto answerer = choosingFiles(QFileDialog::ExistingFile, strings({"z.msw"}));
    m_pane->replaceMessage();

    QCOMPARE(answerer->captions, QStringList{QStringLiteral("Replace b.msw with. . .")});
    QCOMPARE(rows(), strings({"c.msw", "z.msw"}));
    QCOMPARE(m_pane->selectedRows(), QList<int>{1});
    QCOMPARE(storedNames("North"), (QByteArrayList{"a.msw:1", "z.msw:2", "c.msw:3"}));
    QCOMPARE(storedNames("South"), (QByteArrayList{"c.msw:1", "z.msw:2"}));
}

void tst_MessageListPane::removeAsksFirst_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void tst_MessageListPane::removeAsksFirst()
{
    QFETCH(bool, ok);
    m_removeAnswer = ok;
    makePanes();
    selectSites({QStringLiteral("North")});
    clickRows({0, 2});
    m_pane->removeMessages();

    QCOMPARE(m_removeAsked, QList<QStringList>{strings({"a.msw", "c.msw"})});
    QCOMPARE(rows(), ok ? strings({"b.msw"}) : strings({"a.msw", "b.msw", "c.msw"}));
    QCOMPARE(storedNames("North"), (ok ? QByteArrayList{"b.msw:1"} : QByteArrayList{"a.msw:1", "b.msw:2", "c.msw:3"}));
    QCOMPARE(m_fixture->stored("North").sent, ok ? 0 : 1);
    QCOMPARE(m_pane->hasSelection(), !ok);
}

void tst_MessageListPane::scheduleImmediateShowsTheOthersAsAlways()
{
    QVERIFY(m_fixture->profile.setSaveSchedule(true).isDone());
    makePanes();
    selectSites({QStringLiteral("North"), QStringLiteral("South")});
    clickRows({0}); // c.msw

    fixtures::ModalAnswerer answerer([](QWidget *modal) {
        schedule(modal, {QStringLiteral("startDay=Immediate"), QStringLiteral("stopTime=00:30")});
    });
    m_pane->scheduleMessages();

    QCOMPARE(answerer.captions, QStringList{QStringLiteral("Message Scheduling")});
    QCOMPARE(rows(1), strings({"Immediate ", "Always"}));
    QCOMPARE(rows(2), strings({" 00:30", ""}));
    QCOMPARE(m_pane->selectedRows(), QList<int>{0});
    // Both sites are warned, each once, North of the other levels and South of its keyboard level.
    QCOMPARE(m_fixture->prompter.messages.size(), 2);
    QVERIFY(m_fixture->prompter.messages.at(0).text.startsWith(QStringLiteral("Concerning North:\r\n\r\nIf you")));
    QVERIFY(m_fixture->prompter.messages.at(1).text.startsWith(
        QStringLiteral("Concerning South:\r\n\r\nA start day of Immediate is not compatible")));
    for (const QByteArray &site : {QByteArray("North"), QByteArray("South")}) {
        const SiteInfo stored = m_fixture->stored(site);
        const auto c = std::find_if(stored.messages.cbegin(), stored.messages.cend(),
                                    [](const MsgInfo &message) { return message.fileName == "c.msw"; });
        QVERIFY(c != stored.messages.cend());
        QCOMPARE(c->startDay, 11);
        QCOMPARE(c->stopTime, 2);
        QCOMPARE(stored.sent, 0);
    }
    QCOMPARE(platform::ProfileFile(m_fixture->installFile(QStringLiteral("pastschd.ini")))
                 .numberedList(QStringLiteral("Messages"), QStringLiteral("msw")),
             QStringList{QStringLiteral("c.msw")});
}

void tst_MessageListPane::scheduleByDoubleClickOnOneSite()
{
    makePanes();
    selectSites({QStringLiteral("North")});
    clickRows({1}); // b.msw
    fixtures::ModalAnswerer answerer([](QWidget *modal) {
        schedule(modal, {QStringLiteral("startDay=Monday"), QStringLiteral("startTime=08:00 AM"),
                         QStringLiteral("stopTime=05:00 PM")});
    });
    QTest::mouseDClick(m_pane->viewport(), Qt::LeftButton, {},
                       m_pane->visualItemRect(m_pane->topLevelItem(1)).center());
    QCOMPARE(answerer.shown, 1);
    QCOMPARE(rows(1), strings({" ", "Monday 08:00 AM", " "}));
    QCOMPARE(rows(2), strings({" ", "Monday 05:00 PM", " "}));
    QCOMPARE(storedNames("North"), (QByteArrayList{"a.msw:1", "b.msw:2", "c.msw:3"}));
    QCOMPARE(m_fixture->stored("South").sent, 1);
    QVERIFY(m_fixture->prompter.messages.isEmpty());
}

void tst_MessageListPane::editStartsAnEditorPerSelectedMessage()
{
    makePanes();
    selectSites({QStringLiteral("North")});
    m_pane->editMessages();
    QCOMPARE(m_fixture->starter.starts.size(), 1);
    QCOMPARE(m_fixture->starter.starts.at(0).arguments, QStringList());

    m_pane->selectAllMessages();
    m_pane->editMessages();
    QCOMPARE(m_fixture->starter.starts.size(), 4);
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(m_fixture->starter.starts.at(i).program, QStringLiteral("Quillpad"));
        QCOMPARE(m_fixture->starter.starts.at(i).arguments,
                 QStringList{m_fixture->messages() + QLatin1Char('/') + rows().at(i - 1)});
    }
}

void tst_MessageListPane::selectAllAndDeselectAll()
{
    makePanes();
    selectSites({QStringLiteral("North")});
    m_pane->scrollToBottom();
    m_pane->selectAllMessages();
    QCOMPARE(m_pane->selectedRows(), (QList<int>{0, 1, 2}));
    QVERIFY(m_pane->hasFocus());
    m_pane->deselectAllMessages();
    QTRY_VERIFY(!m_pane->hasSelection());
    QCOMPARE(rows(), strings({"a.msw", "b.msw", "c.msw"}));
}

void tst_MessageListPane::siteTakenAwayMeanwhileIsSkipped()
{
    makePanes();
    selectSites({QStringLiteral("North"), QStringLiteral("South")});
    clickRows({1}); // b.msw
    {
        SiteStore other(m_fixture->database(), SiteStore::Access::Change);
        QVERIFY(other.remove("South"));
        other.close();
    }
    m_pane->removeMessages();
    QVERIFY(m_fixture->warnings().contains(QStringLiteral("The site South is no longer in the site database.")));
    QCOMPARE(storedNames("North"), (QByteArrayList{"a.msw:1", "c.msw:2"}));
    QCOMPARE(m_unsent, QList<QByteArray>{"North"});
}

QTEST_MAIN(tst_MessageListPane)
#include "tst_MessageListPane.moc"
