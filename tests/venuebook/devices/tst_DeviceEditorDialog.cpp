#include "venuebook/devices/DeviceEditorDialog.h"

#include "venuebook/devices/AddDeviceDialog.h"
#include "venuebook/devices/DeviceNameDialog.h"
#include "venuebook/devices/DeviceSetupDialog.h"

#include "suite/profile/DeviceName.h"
#include "suite/profile/DeviceUsers.h"
#include "suite/profile/DriversFile.h"
#include "suite/profile/VenuebookProfile.h"

#include "platform/FileLock.h"
#include "platform/ProfileFile.h"
#include "platform/RunTimeError.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/venuebook/devices/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

using device_input::clickBox;
using device_input::retype;
using fixtures::control;
using platform::ProfileFile;
using platform::Prompter;
using suite::profile::VenuebookProfile;
using namespace venuebook::devices;
using namespace Qt::StringLiterals;
using SiteDevices = QMap<QString, QString>; // site name -> its device

namespace {

const QString NoSelection = u"You must first select an available connection device."_s;
const QString AssignDefault = u"You must assign a default connection device before closing."_s;
const QString InUse = u"You cannot remove a connection device that is being used by a site."_s;
const QString Exists = u"A connection device with that name already exists.\nPlease enter a new name."_s;

// The site database as the editor's Remove and Rename see it.
class FakeSites : public suite::profile::DeviceUsers {
public:
    QStringList sitesUsing(const QString &device) override
    {
        noteCursor();
        if (fails)
            throw platform::RunTimeError(platform::RunTimeError::PathFileAccess);
        QStringList using_;
        for (auto site = devices.cbegin(); site != devices.cend(); ++site) {
            if (site.value().compare(device, Qt::CaseInsensitive) == 0)
                using_.append(site.key());
        }
        return using_;
    }

    void setDevice(const QStringList &sites, const QString &device) override
    {
        noteCursor();
        for (const QString &site : sites)
            devices[site] = device;
    }

    SiteDevices devices;
    bool fails = false;
    QList<bool> underWaitCursor; // at each call

private:
    void noteCursor()
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        underWaitCursor.append(cursor && cursor->shape() == Qt::WaitCursor);
    }
};

// Answers the dialogs that a click in the editor opens, in turn as each comes up. A dialog
// nobody expected is cancelled, so that the test goes on, and noted.
class ModalAnswers : public QObject {
public:
    ModalAnswers()
    {
        connect(&m_watch, &QTimer::timeout, this, &ModalAnswers::answer);
        m_watch.start(5);
    }

    template <typename Dialog>
    void then(std::function<void(Dialog &)> act)
    {
        m_steps.push_back([act](QDialog *shown) {
            auto *dialog = qobject_cast<Dialog *>(shown);
            if (dialog)
                act(*dialog);
            return dialog != nullptr;
        });
    }

    bool allAnswered() const { return m_steps.empty(); }
    QStringList unexpected;

private:
    void answer()
    {
        auto *shown = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!shown || qobject_cast<DeviceEditorDialog *>(shown))
            return;
        if (!m_steps.empty()) {
            const auto step = m_steps.front();
            m_steps.pop_front();
            if (step(shown))
                return;
        }
        unexpected.append(shown->objectName());
        shown->reject();
    }

    QTimer m_watch;
    std::deque<std::function<bool(QDialog *)>> m_steps;
};

void click(const QWidget &dialog, const char *button)
{
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
}

// Types the name and presses OK.
std::function<void(DeviceNameDialog &)> enterName(const QString &name)
{
    return [name](DeviceNameDialog &dialog) {
        retype(control<QLineEdit>(dialog, "deviceName"), name);
        click(dialog, "okButton");
    };
}

template <typename Dialog>
std::function<void(Dialog &)> press(const char *button)
{
    return [button](Dialog &dialog) { click(dialog, button); };
}

} // namespace

class tst_DeviceEditorDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void opensWithTheProfile();
    void closing_data();
    void closing();
    void closesWhenTheDefaultCannotBeWritten();
    void removeTheOnlyDevice();
    void remove_data();
    void remove();
    void nothingSelected_data();
    void nothingSelected();
    void add();
    void addOffersTheShippedDevices();
    void addWithUnreadableDrivers();
    void edit_data();
    void edit();
    void renameRefusesListedNamesThenRenames();
    void siteDatabaseFailure_data();
    void siteDatabaseFailure();
    void custom_data();
    void custom();

private:
    void put(const QByteArray &bytes);
    QByteArray contents() const;
    QStringList sectionLines(const QString &section) const;
    // The editor on the profile and the fake sites, shown, its programs in `programFolder`
    // (an empty folder unless given).
    std::unique_ptr<DeviceEditorDialog> openEditor(const QString &programFolder = {});
    QStringList listed() const;
    void select(const QString &device);

    fixtures::TestFolders m_folders;
    QTemporaryDir m_programFolder;
    VenuebookProfile m_profile = VenuebookProfile::inWindowsFolder();
    FakeSites m_sites;
    fixtures::ScriptedPrompter m_prompter;
    std::unique_ptr<DeviceEditorDialog> m_editor;
};

void tst_DeviceEditorDialog::init()
{
    m_editor.reset();
    m_profile = VenuebookProfile::inWindowsFolder();
    QFile::remove(m_profile.path());
    QFile::remove(platform::FileLock::lockFileOf(m_profile.path()));
    QFile::remove(QDir(m_folders.install()).filePath(u"drivers.ini"_s));
    m_sites = FakeSites();
    m_prompter = fixtures::ScriptedPrompter();
}

void tst_DeviceEditorDialog::put(const QByteArray &bytes)
{
    QFile file(m_profile.path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray tst_DeviceEditorDialog::contents() const
{
    QFile file(m_profile.path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList tst_DeviceEditorDialog::sectionLines(const QString &section) const
{
    QStringList lines;
    for (const auto &entry : ProfileFile(m_profile.path()).read().entries(section))
        lines.append(entry.key + u'=' + QString::fromLatin1(entry.value));
    return lines;
}

std::unique_ptr<DeviceEditorDialog> tst_DeviceEditorDialog::openEditor(const QString &programFolder)
{
    auto editor = std::make_unique<DeviceEditorDialog>(m_profile, m_sites, m_prompter,
                                                       programFolder.isEmpty() ? m_programFolder.path() : programFolder);
    editor->show();
    if (!QTest::qWaitForWindowActive(editor.get()))
        qWarning("the editor did not become active");
    return editor;
}

QStringList tst_DeviceEditorDialog::listed() const
{
    auto *list = control<QListWidget>(*m_editor, "deviceList");
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    return names;
}

void tst_DeviceEditorDialog::select(const QString &device)
{
    auto *list = control<QListWidget>(*m_editor, "deviceList");
    const QList<QListWidgetItem *> items = list->findItems(device, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    QCOMPARE(list->selectedItems(), items);
}

// ---------------------------------------------------------------------------------------

void tst_DeviceEditorDialog::opensWithTheProfile()
{
    put("[Devices]\r\nDevice1=zeta\r\nDevice2=Alpha\r\nDevice3=modem\r\nDevice5=Hidden\r\n"
        "[DefaultDevice]\r\nDefault=modem\r\n");
    m_editor = openEditor();
    QCOMPARE(m_editor->windowTitle(), u"Connection Device Editor"_s);
    QCOMPARE(control<QGroupBox>(*m_editor, "defaultGroup")->title(), u"Default Connection Device"_s);
    QCOMPARE(control<QLabel>(*m_editor, "defaultDevice")->text(), u"modem"_s);
    QCOMPARE(listed(), (QStringList{u"Alpha"_s, u"modem"_s, u"zeta"_s}));
    QCOMPARE(control<QListWidget>(*m_editor, "deviceList")->selectionMode(), QAbstractItemView::SingleSelection);
    QStringList buttons;
    for (const char *name : {"addButton", "editButton", "removeButton", "renameButton", "makeDefaultButton",
                             "customButton", "okButton"})
        buttons.append(control<QPushButton>(*m_editor, name)->text());
    QCOMPARE(buttons, (QStringList{u"Add"_s, u"Edit"_s, u"Remove"_s, u"Rename"_s, u"Make Default"_s, u"Custom"_s,
                                   u"OK"_s}));
}

void tst_DeviceEditorDialog::closing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("way");            // "OK", "Escape" or "close box"
    QTest::addColumn<bool>("refused");           // until Make Default of the first device
    QTest::addColumn<QString>("defaultAfter");

    const QByteArray two = "[Devices]\r\nDevice1=Serial\r\nDevice2=Modem\r\n";
    for (const QString &way : {u"OK"_s, u"Escape"_s, u"close box"_s}) {
        QTest::addRow("two devices, no default, %s", qPrintable(way)) << two << way << true << "Modem";
        QTest::addRow("two devices, default empty, %s", qPrintable(way))
            << two + "[DefaultDevice]\r\nDefault=\r\n" << way << true << "Modem";
        QTest::addRow("one device becomes the default, %s", qPrintable(way))
            << QByteArray("[Devices]\r\nDevice1=Solo\r\n") << way << false << "Solo";
    }
    QTest::newRow("no device") << QByteArray() << "OK" << false << "";
    QTest::newRow("default set") << two + "[DefaultDevice]\r\nDefault=Serial\r\n" << "Escape" << false << "Serial";
}

void tst_DeviceEditorDialog::closing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, way);
    QFETCH(bool, refused);
    QFETCH(QString, defaultAfter);
    put(file);
    m_editor = openEditor();

    const auto closeIt = [&] {
        if (way == u"OK")
            click(*m_editor, "okButton");
        else if (way == u"Escape")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            m_editor->close();
    };
    closeIt();
    if (refused) {
        QCOMPARE(m_prompter.messages.size(), 1);
        QCOMPARE(m_prompter.messages[0].text, AssignDefault);
        QCOMPARE(m_prompter.messages[0].icon, Prompter::Icon::Exclamation);
        QVERIFY(m_editor->isVisible());
        QCOMPARE(contents(), file);
        closeIt();
        QCOMPARE(m_prompter.messages.size(), 2);
        QVERIFY(m_editor->isVisible());

        select(defaultAfter);
        click(*m_editor, "makeDefaultButton");
        QCOMPARE(m_prompter.messages.size(), 3);
        QCOMPARE(m_prompter.messages[2].text, u"Make %1 the new default connection device?"_s.arg(defaultAfter));
        QCOMPARE(m_prompter.messages[2].buttons, Prompter::Buttons::YesNo);
        QCOMPARE(m_prompter.messages[2].icon, Prompter::Icon::Question);
        QCOMPARE(control<QLabel>(*m_editor, "defaultDevice")->text(), defaultAfter);
        m_prompter.messages.clear();
        closeIt();
    }
    QVERIFY(m_prompter.messages.isEmpty());
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(control<QLabel>(*m_editor, "defaultDevice")->text(), defaultAfter);
    QCOMPARE(m_profile.read().defaultDevice(), defaultAfter);
}

void tst_DeviceEditorDialog::closesWhenTheDefaultCannotBeWritten()
{
    put("[Devices]\r\nDevice1=Solo\r\n");
    m_editor = openEditor();
    // Where the lock file belongs a folder: the profile cannot be written.
    const QString lock = platform::FileLock::lockFileOf(m_profile.path());
    QVERIFY(QDir().mkpath(lock));
    click(*m_editor, "okButton");
    QDir(lock).removeRecursively();

    QCOMPARE(m_prompter.messages.size(), 1);
    QVERIFY2(m_prompter.messages[0].text.contains(u"could not be written"_s), qPrintable(m_prompter.messages[0].text));
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(contents(), QByteArray("[Devices]\r\nDevice1=Solo\r\n"));
}

void tst_DeviceEditorDialog::removeTheOnlyDevice()
{
    put("[Devices]\r\nDevice1=Solo\r\n[Solo]\r\nPort=COM1\r\n[DefaultDevice]\r\nDefault=SOLO\r\n");
    m_sites.devices = {{u"Lobby"_s, u"Other"_s}};
    m_editor = openEditor();
    select(u"Solo"_s);
    click(*m_editor, "removeButton");

    QCOMPARE(m_prompter.messages.size(), 1);
    QCOMPARE(m_prompter.messages[0].text, u"Are you sure you wish to remove Solo?"_s);
    QCOMPARE(m_prompter.messages[0].buttons, Prompter::Buttons::YesNo);
    QCOMPARE(m_prompter.messages[0].icon, Prompter::Icon::Question);
    QVERIFY(listed().isEmpty());
    QVERIFY(control<QLabel>(*m_editor, "defaultDevice")->text().isEmpty());
    const ProfileFile::Snapshot file = ProfileFile(m_profile.path()).read();
    QVERIFY(file.keys(u"Devices"_s).isEmpty());
    QVERIFY(!file.contains(u"DefaultDevice"_s, u"Default"_s));
    QVERIFY(file.keys(u"Solo"_s).isEmpty());

    click(*m_editor, "okButton");
    QCOMPARE(m_prompter.messages.size(), 1);
    QVERIFY(!m_editor->isVisible());
}

void tst_DeviceEditorDialog::remove_data()
{
    QTest::addColumn<Prompter::Answer>("answer");
    QTest::addColumn<QString>("siteDevice"); // the device the one site uses
    QTest::addColumn<QString>("refusal");    // empty: removed
    QTest::addColumn<QStringList>("listAfter");

    QTest::newRow("removed") << Prompter::Answer::Yes << "Serial" << "" << QStringList{u"Serial"_s};
    QTest::newRow("not confirmed") << Prompter::Answer::No << "Serial" << ""
                                   << QStringList{u"Modem"_s, u"Serial"_s};
    QTest::newRow("used by a site") << Prompter::Answer::Yes << "MODEM" << InUse
                                    << QStringList{u"Modem"_s, u"Serial"_s};
}

void tst_DeviceEditorDialog::remove()
{
    QFETCH(Prompter::Answer, answer);
    QFETCH(QString, siteDevice);
    QFETCH(QString, refusal);
    QFETCH(QStringList, listAfter);
    const QByteArray file = "[Devices]\r\nDevice1=Serial\r\nDevice2=Modem\r\n[Modem]\r\nModem=1\r\n"
                            "[DefaultDevice]\r\nDefault=Serial\r\n";
    put(file);
    m_sites.devices = {{u"Lobby"_s, siteDevice}};
    m_prompter.answers.enqueue(answer);
    m_editor = openEditor();
    select(u"Modem"_s);
    click(*m_editor, "removeButton");

    QCOMPARE(m_prompter.messages.size(), refusal.isEmpty() ? 1 : 2);
    QCOMPARE(m_prompter.messages[0].text, u"Are you sure you wish to remove Modem?"_s);
    if (!refusal.isEmpty())
        QCOMPARE(m_prompter.messages[1].text, refusal);
    QCOMPARE(listed(), listAfter);
    QCOMPARE(m_profile.read().devices(), listAfter.size() == 2 ? (QStringList{u"Serial"_s, u"Modem"_s}) : listAfter);
    if (listAfter.size() == 2) {
        QCOMPARE(contents(), file);
        QCOMPARE(control<QListWidget>(*m_editor, "deviceList")->currentItem()->text(), u"Modem"_s);
    } else {
        QVERIFY(sectionLines(u"Modem"_s).isEmpty());
        QCOMPARE(m_profile.read().defaultDevice(), u"Serial"_s);
    }
}

void tst_DeviceEditorDialog::nothingSelected_data()
{
    QTest::addColumn<QString>("button");
    for (const char *button : {"editButton", "removeButton", "renameButton", "makeDefaultButton"})
        QTest::newRow(button) << QString::fromLatin1(button);
}

void tst_DeviceEditorDialog::nothingSelected()
{
    QFETCH(QString, button);
    const QByteArray file = "[Devices]\r\nDevice1=Serial\r\n";
    put(file);
    ModalAnswers answers;
    m_editor = openEditor();
    click(*m_editor, qPrintable(button));
    QCOMPARE(m_prompter.messages.size(), 1);
    QCOMPARE(m_prompter.messages[0].text, NoSelection);
    QCOMPARE(m_prompter.messages[0].icon, Prompter::Icon::Exclamation);
    QVERIFY(answers.unexpected.isEmpty());
    QCOMPARE(contents(), file);
}

void tst_DeviceEditorDialog::add()
{
    QFile drivers(QDir(m_folders.install()).filePath(u"drivers.ini"_s));
    QVERIFY(drivers.open(QIODevice::WriteOnly));
    drivers.write("[Devices]\r\nDevice1=Serial 2\r\nDevice2=Pager\r\nDevice3=Modem\r\n"
                  "[Serial 2]\r\nPort=COM2\r\nBaud Rate=9600\r\nData Format=7E2\r\nModem=0\r\nWireless=0\r\nTCPIP=0\r\n"
                  "[Pager]\r\nPort=COM1\r\nWireless=1\r\n"
                  "[Modem]\r\nPort=COM3\r\nModem=1\r\nDial Prefix=ATDT\r\nWireless=0\r\nTCPIP=0\r\n");
    drivers.close();
    put("[Devices]\r\nDevice1=pager\r\n[pager]\r\nPort=COM4\r\n");

    ModalAnswers answers;
    QStringList offered;
    answers.then<AddDeviceDialog>([&](AddDeviceDialog &dialog) {
        auto *list = control<QListWidget>(dialog, "predefinedDevices");
        for (int row = 0; row < list->count(); ++row) {
            offered.append(list->item(row)->text());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        }
        click(dialog, "okButton");
    });
    m_editor = openEditor();
    click(*m_editor, "addButton");

    QVERIFY(answers.allAnswered());
    QVERIFY(answers.unexpected.isEmpty());
    QCOMPARE(offered, (QStringList{u"Modem"_s, u"Pager"_s, u"Serial 2"_s}));
    QCOMPARE(m_prompter.messages.size(), 1);
    QCOMPARE(m_prompter.messages[0].text, u"The connection device Pager is already installed."_s);
    QCOMPARE(listed(), (QStringList{u"Modem"_s, u"pager"_s, u"Serial 2"_s}));
    QCOMPARE(m_profile.read().devices(), (QStringList{u"pager"_s, u"Modem"_s, u"Serial 2"_s}));
    QCOMPARE(sectionLines(u"pager"_s), QStringList{u"Port=COM4"_s});
    QCOMPARE(sectionLines(u"Modem"_s),
             (QStringList{u"Port=COM3"_s, u"Modem=1"_s, u"Dial Prefix=ATDT"_s, u"Wireless=0"_s, u"TCPIP=0"_s}));
    QCOMPARE(sectionLines(u"Serial 2"_s).first(), u"Port=COM2"_s);
    QVERIFY(m_profile.read().defaultDevice().isEmpty());

    // Cancel adds nothing.
    const QByteArray before = contents();
    answers.then<AddDeviceDialog>(press<AddDeviceDialog>("cancelButton"));
    click(*m_editor, "addButton");
    QVERIFY(answers.allAnswered());
    QCOMPARE(contents(), before);
    QCOMPARE(m_prompter.messages.size(), 1);
}

void tst_DeviceEditorDialog::addOffersTheShippedDevices()
{
    // The install folder is set and has no drivers.ini of its own: the one shipped beside the
    // programs is offered.
    const QString programs = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../bin"_s);
    const QStringList shipped = suite::profile::DeviceName::sorted(
        suite::profile::DriversFile(ProfileFile(QDir(programs).filePath(u"drivers.ini"_s)).read()).devices());
    QVERIFY(!shipped.isEmpty());

    ModalAnswers answers;
    QStringList offered;
    answers.then<AddDeviceDialog>([&](AddDeviceDialog &dialog) {
        auto *list = control<QListWidget>(dialog, "predefinedDevices");
        for (int row = 0; row < list->count(); ++row)
            offered.append(list->item(row)->text());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        click(dialog, "okButton");
    });
    m_editor = openEditor(programs);
    click(*m_editor, "addButton");

    QVERIFY(answers.allAnswered());
    QCOMPARE(offered, shipped);
    QCOMPARE(listed(), QStringList{shipped.first()});
    QVERIFY(m_prompter.messages.isEmpty());
}

void tst_DeviceEditorDialog::addWithUnreadableDrivers()
{
    const QString drivers = QDir(m_folders.install()).filePath(u"drivers.ini"_s);
    QVERIFY(QDir().mkpath(drivers));
    ModalAnswers answers;
    m_editor = openEditor();
    click(*m_editor, "addButton");
    QDir(drivers).removeRecursively();

    QCOMPARE(m_prompter.messages.size(), 1);
    QCOMPARE(m_prompter.messages[0].text,
             u"%1 could not be read: %2"_s.arg(QDir::toNativeSeparators(drivers),
                                               platform::RunTimeError(platform::RunTimeError::PathFileAccess)
                                                   .description()));
    QVERIFY(answers.unexpected.isEmpty());
    QVERIFY(contents().isEmpty());
}

void tst_DeviceEditorDialog::edit_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<bool>("doubleClick"); // else the Edit button
    QTest::addColumn<QString>("button");   // of the Setup dialog
    QTest::addColumn<QString>("portShown");
    QTest::addColumn<QStringList>("after"); // the section's lines; empty: as it was
    QTest::addColumn<QStringList>("messages");

    const QByteArray handTyped = "Port=COM5\r\nBaud Rate=96\r\nData Format=7E2\r\nModem=0\r\nWireless=0\r\nTCPIP=0\r\n"
                                 "USB=1\r\nPacketNulls=3\r\nIPAddress=10.0.0.1\r\nPacketSize=80\r\n";
    const QStringList serialAfter{u"Port="_s,   u"Baud Rate=9600"_s, u"Data Format=7E2"_s,
                                  u"Modem=0"_s, u"Wireless=0"_s,     u"TCPIP=0"_s};
    QTest::newRow("hand-typed keys dropped, unknown port written empty")
        << handTyped << false << "okButton" << "" << serialAfter << QStringList();
    QTest::newRow("double click, Cancel writes nothing")
        << handTyped << true << "cancelButton" << "" << QStringList() << QStringList();
    QTest::newRow("pager without the CAP code: warned, still written")
        << QByteArray("Port=COM2\r\nBaud Rate=1200\r\nData Format=8N1\r\nWireless=1\r\nPager Header=x\r\n")
        << true << "okButton" << "COM2"
        << QStringList{u"Port=COM2"_s,      u"Baud Rate=1200"_s, u"Data Format=8N1"_s, u"Modem=0"_s,
                       u"Wireless=1"_s,     u"Pager Header=x"_s, u"Pager Trailer="_s,  u"PacketSize=150"_s,
                       u"PacketDelay=2"_s,  u"TCPIP=0"_s}
        << QStringList{u"If you do not include  [CAP CODE] in your Pager Header or your Pager Trailer, it is "
                       u"unlikely that you pager will work! "_s};
}

void tst_DeviceEditorDialog::edit()
{
    QFETCH(QByteArray, section);
    QFETCH(bool, doubleClick);
    QFETCH(QString, button);
    QFETCH(QString, portShown);
    QFETCH(QStringList, after);
    QFETCH(QStringList, messages);
    const QByteArray file = "[Devices]\r\nDevice1=Old\r\n[Old]\r\n" + section + "[DefaultDevice]\r\nDefault=Old\r\n";
    put(file);

    ModalAnswers answers;
    QString caption;
    QString port = u"unread"_s;
    answers.then<DeviceSetupDialog>([&](DeviceSetupDialog &dialog) {
        caption = dialog.windowTitle();
        port = control<QComboBox>(dialog, "portList")->currentText();
        click(dialog, qPrintable(button));
    });
    m_editor = openEditor();
    select(u"Old"_s);
    if (doubleClick) {
        auto *list = control<QListWidget>(*m_editor, "deviceList");
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    } else {
        click(*m_editor, "editButton");
    }

    QVERIFY(answers.allAnswered());
    QVERIFY(answers.unexpected.isEmpty());
    QCOMPARE(caption, u"Old"_s);
    QCOMPARE(port, portShown);
    QStringList shown;
    for (const auto &message : m_prompter.messages)
        shown.append(message.text);
    QCOMPARE(shown, messages);
    if (after.isEmpty())
        QCOMPARE(contents(), file);
    else
        QCOMPARE(sectionLines(u"Old"_s), after);
}

void tst_DeviceEditorDialog::renameRefusesListedNamesThenRenames()
{
    put("[Devices]\r\nDevice1=Old\r\nDevice2=Other\r\n[Old]\r\nPort=COM2\r\nModem=0\r\nTCPIP=1\r\n"
        "IPAddress=10.0.0.1\r\nIPPort=3001\r\nUSB=1\r\n[DefaultDevice]\r\nDefault=Old\r\n");
    m_sites.devices = {{u"Lobby"_s, u"old"_s}, {u"Hall"_s, u"Other"_s}};

    ModalAnswers answers;
    QStringList refusals;
    answers.then<DeviceNameDialog>([&](DeviceNameDialog &dialog) {
        auto *field = control<QLineEdit>(dialog, "deviceName");
        QVERIFY(field->text().isEmpty());
        for (const QString &taken : {u"old"_s, u"Other"_s}) {
            retype(field, taken);
            click(dialog, "okButton");
            QVERIFY(dialog.isVisible());
            QCOMPARE(field->selectedText(), taken);
        }
        for (const auto &message : m_prompter.messages)
            refusals.append(message.text);
        enterName(u"New"_s)(dialog);
    });
    m_editor = openEditor();
    select(u"Old"_s);
    click(*m_editor, "renameButton");

    QVERIFY(answers.allAnswered());
    QVERIFY(answers.unexpected.isEmpty());
    QCOMPARE(refusals, (QStringList{Exists, Exists}));
    QCOMPARE(m_prompter.messages.size(), 2);
    QCOMPARE(m_sites.devices, (SiteDevices{{u"Lobby"_s, u"New"_s}, {u"Hall"_s, u"Other"_s}}));
    QVERIFY(!m_sites.underWaitCursor.isEmpty());
    QVERIFY(!m_sites.underWaitCursor.contains(false));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(listed(), (QStringList{u"New"_s, u"Other"_s}));
    QCOMPARE(control<QListWidget>(*m_editor, "deviceList")->currentItem()->text(), u"New"_s);
    QCOMPARE(control<QLabel>(*m_editor, "defaultDevice")->text(), u"New"_s);
    QCOMPARE(m_profile.read().devices(), (QStringList{u"New"_s, u"Other"_s}));
    QCOMPARE(m_profile.read().defaultDevice(), u"New"_s);
    QVERIFY(sectionLines(u"Old"_s).isEmpty());
    QCOMPARE(sectionLines(u"New"_s), (QStringList{u"Port=COM2"_s, u"Baud Rate="_s, u"Data Format="_s, u"Modem=0"_s,
                                                  u"Wireless=0"_s, u"TCPIP=1"_s, u"IPAddress=10.0.0.1"_s,
                                                  u"IPPort=3001"_s}));
}

void tst_DeviceEditorDialog::siteDatabaseFailure_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Remove") << "removeButton";
    QTest::newRow("Rename") << "renameButton";
}

void tst_DeviceEditorDialog::siteDatabaseFailure()
{
    QFETCH(QString, button);
    const QByteArray file = "[Devices]\r\nDevice1=Old\r\nDevice2=Other\r\n[Old]\r\nPort=COM2\r\n";
    put(file);
    m_sites.fails = true;
    ModalAnswers answers;
    answers.then<DeviceNameDialog>(enterName(u"New"_s));
    m_editor = openEditor();
    select(u"Old"_s);
    click(*m_editor, qPrintable(button));

    const platform::RunTimeError error(platform::RunTimeError::PathFileAccess);
    QVERIFY(!m_prompter.messages.isEmpty());
    QCOMPARE(m_prompter.messages.last().text,
             u"The site database could not be changed: %1 %2"_s.arg(error.number()).arg(error.description()));
    QCOMPARE(contents(), file);
    QCOMPARE(listed(), (QStringList{u"Old"_s, u"Other"_s}));
    QVERIFY(answers.unexpected.isEmpty());
}

void tst_DeviceEditorDialog::custom_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("setUpAsTcpip"); // else the Setup dialog is cancelled
    QTest::addColumn<QStringList>("listAfter");
    QTest::addColumn<QString>("defaultAfter");
    QTest::addColumn<QStringList>("section");

    QTest::newRow("first device becomes the default, Setup cancelled")
        << QByteArray() << false << QStringList{u"Lobby"_s} << "Lobby"
        << QStringList{u"Port=COM1"_s,      u"Baud Rate=9600"_s, u"Data Format=7E2"_s, u"Modem=0"_s,
                       u"Wireless=0"_s,     u"PacketSize=150"_s, u"PacketDelay=2"_s,   u"TCPIP=0"_s,
                       u"IPPort=3001"_s};
    QTest::newRow("another device, set up in Setup")
        << QByteArray("[Devices]\r\nDevice1=Serial\r\n") << true << QStringList{u"Lobby"_s, u"Serial"_s} << ""
        << QStringList{u"Port=COM1"_s, u"Baud Rate=9600"_s, u"Data Format=7E2"_s, u"Modem=0"_s,
                       u"Wireless=0"_s, u"TCPIP=1"_s, u"IPPort=10001"_s};
}

void tst_DeviceEditorDialog::custom()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, setUpAsTcpip);
    QFETCH(QStringList, listAfter);
    QFETCH(QString, defaultAfter);
    QFETCH(QStringList, section);
    put(file);

    ModalAnswers answers;
    answers.then<DeviceNameDialog>(enterName(u"Lobby"_s));
    QString caption;
    answers.then<DeviceSetupDialog>([&](DeviceSetupDialog &dialog) {
        caption = dialog.windowTitle();
        if (!setUpAsTcpip) {
            click(dialog, "cancelButton");
            return;
        }
        clickBox(control<QCheckBox>(dialog, "tcpipBox"));
        retype(control<QSpinBox>(dialog, "ipPort"), u"10001"_s);
        click(dialog, "okButton");
    });
    m_editor = openEditor();
    click(*m_editor, "customButton");

    QVERIFY(answers.allAnswered());
    QVERIFY(answers.unexpected.isEmpty());
    QVERIFY(m_prompter.messages.isEmpty());
    QCOMPARE(caption, u"Lobby"_s);
    QCOMPARE(listed(), listAfter);
    QCOMPARE(control<QListWidget>(*m_editor, "deviceList")->currentItem()->text(), u"Lobby"_s);
    QCOMPARE(control<QLabel>(*m_editor, "defaultDevice")->text(), defaultAfter);
    QCOMPARE(m_profile.read().defaultDevice(), defaultAfter);
    QCOMPARE(sectionLines(u"Lobby"_s), section);

    // A listed name is refused as Rename refuses it; Cancel then adds nothing.
    const QByteArray before = contents();
    answers.then<DeviceNameDialog>([&](DeviceNameDialog &dialog) {
        enterName(u"LOBBY"_s)(dialog);
        QVERIFY(dialog.isVisible());
        click(dialog, "cancelButton");
    });
    click(*m_editor, "customButton");
    QVERIFY(answers.allAnswered());
    QCOMPARE(m_prompter.messages.size(), 1);
    QCOMPARE(m_prompter.messages[0].text, Exists);
    QCOMPARE(contents(), before);
}

QTEST_MAIN(tst_DeviceEditorDialog)
#include "tst_DeviceEditorDialog.moc"
