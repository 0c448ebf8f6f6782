// A message on its whole way to a sign: typed in the editor, which runs here, transmitted to
// the editor transmit sites by a real Venuebook that the editor starts, sent by a real Tallyhub
// over the site's serial device, and taken in by the fake sign at the other end of the line.
#include "quillpad/app/MessageWindow.h"

#include "suite/sitestore/SiteInfo.h"
#include "suite/sitestore/SiteStore.h"

#include "tests/end_to_end/EditorSession.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/PrivateChannels.h"
#include "tests/fixtures/TestFolders.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

namespace {

// The site manager's profile as a new user leaves it: one serial device on COM1, the default.
constexpr char Profile[] = "[Settings]\r\nACKNACK=0\r\n"
                           "[Devices]\r\nDevice1=Direct\r\n"
                           "[DefaultDevice]\r\nDefault=Direct\r\n"
                           "[Direct]\r\nPort=COM1\r\nBaud Rate=9600\r\nData Format=8N1\r\nModem=0\r\nWireless=0\r\nTCPIP=0\r\n";

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool storeSite(const QString &database, const QByteArray &name, const QByteArray &address, bool editorTransmit)
{
    suite::sitestore::SiteInfo site;
    site.siteName = name;
    site.deviceName = "Direct";
    site.addressList = address;
    site.compatibility = 1;
    site.editorTransmit = editorTransmit ? 1 : 0;
    suite::sitestore::SiteStore store(database, suite::sitestore::SiteStore::Access::Change);
    const bool stored = store.insertNew(name, site.toBytes());
    store.close();
    return stored;
}

// Whether a text file the sign took in at `address` holds `text`.
bool signShows(const fixtures::FakeSign &sign, const QByteArray &address, const QByteArray &text)
{
    for (const QByteArray &file : sign.receivedFiles(address)) {
        if (file.startsWith('A') && sign.receivedFile(address, file).contains(text))
            return true;
    }
    return false;
}

} // namespace

class tst_EditorTransmit : public QObject {
    Q_OBJECT

private slots:
    void transmitFromTheEditorReachesTheEditorTransmitSites();
};

void tst_EditorTransmit::transmitFromTheEditorReachesTheEditorTransmitSites()
{
    fixtures::TestFolders folders;
    fixtures::PrivateChannels channels;
    fixtures::FakeSign sign;
    sign.addSign("01");
    sign.addSign("02");
    QVERIFY(sign.startPty());
    QVERIFY(fixtures::mapComPort(1, sign.ptyPath()));
    QVERIFY(writeFile(QDir(folders.windows()).filePath(QStringLiteral("Venuebook.ini")), Profile));
    const QString database = QDir(folders.install()).filePath(QStringLiteral("sitebase32.dat"));
    QVERIFY(storeSite(database, "Main St", "01", true));
    QVERIFY(storeSite(database, "Back Lot", "02", false));

    endtoend::EditorSession editor(QFileInfo(QStringLiteral(VENUEBOOK_PROGRAM)).path());
    quillpad::app::MessageWindow *typed = editor.typeNewMessage(QStringLiteral("HELLO"));
    QVERIFY(typed);
    quillpad::app::MessageWindow &message = *typed;
    const fixtures::ScriptedPrompter &prompter = editor.prompter;
    const endtoend::KeptProcessStarter &starter = editor.starter;

    // Transmit, with the dialog's own choice: the editor transmit sites.
    int dialogsAccepted = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&dialogsAccepted] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            ++dialogsAccepted;
            dialog->accept();
        }
    });
    answer.start(20);
    QTest::keyClick(&message.edit(), Qt::Key_T, Qt::AltModifier);
    answer.stop();
    QCOMPARE(dialogsAccepted, 1);
    QCOMPARE(prompter.messages.size(), 0);
    QCOMPARE(starter.starts.size(), 1);
    QCOMPARE(starter.starts.first().program, QStringLiteral("Venuebook"));

    QTRY_VERIFY_WITH_TIMEOUT(signShows(sign, "01", "HELLO"), 30000);
    QVERIFY(!signShows(sign, "02", "HELLO"));
    QTRY_VERIFY(!QFile::exists(QDir(folders.install()).filePath(QStringLiteral("transmit.$$$"))));

    message.edit().setModified(false);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_EditorTransmit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_EditorTransmit.moc"
