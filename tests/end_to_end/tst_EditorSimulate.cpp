// A message on its whole way to the simulator: typed in the editor, which runs here, handed to
// a real Venuebook that the editor starts minimised, built into a job that Venuebook hands to a
// real Tallyhub, and shown by the simulator's window, which runs here as well.
#include "quillpad/app/MessageWindow.h"

#include "tests/end_to_end/EditorSession.h"
#include "tests/end_to_end/SignDots.h"
#include "tests/fixtures/PrivateChannels.h"
#include "tests/fixtures/TestFolders.h"

#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace endtoend;

class tst_EditorSimulate : public QObject {
    Q_OBJECT

private slots:
    void simulateFromTheEditorShowsTheMessageOnTheSimulator();
};

void tst_EditorSimulate::simulateFromTheEditorShowsTheMessageOnTheSimulator()
{
    fixtures::TestFolders folders;
    fixtures::PrivateChannels channels;
    QFile simulatorSettings(QDir(folders.install()).filePath(QStringLiteral("mimicor.ini")));
    QVERIFY(simulatorSettings.open(QIODevice::WriteOnly));
    simulatorSettings.write("[Settings]\r\nZoom=1\r\n");
    simulatorSettings.close();

    mimicor::app::SimulatorApp::Setup setup;
    setup.arguments = QStringList{QStringLiteral("-class"), QStringLiteral("KTRMimicorWnd"), QStringLiteral("-nolink"),
                                  QStringLiteral("-x"), QString::number(Columns), QStringLiteral("-y"),
                                  QString::number(Rows), QStringLiteral("-c"), QStringLiteral("1")};
    mimicor::app::SimulatorApp simulator(setup);
    QCOMPARE(simulator.start(), mimicor::app::SimulatorApp::Outcome::Running);
    QTRY_VERIFY(simulator.window()->signDisplay().isRunning());
    QVERIFY(!shownDots(simulator).contains(Red));

    EditorSession editor(QFileInfo(QStringLiteral(VENUEBOOK_PROGRAM)).path());
    quillpad::app::MessageWindow *typed = editor.typeNewMessage(QStringLiteral("HELLO"));
    QVERIFY(typed);
    quillpad::app::MessageWindow &message = *typed;
    const fixtures::ScriptedPrompter &prompter = editor.prompter;
    const KeptProcessStarter &starter = editor.starter;

    // Simulate: the site manager is not running, so the editor starts it first.
    QTest::keyClick(&message.edit(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(prompter.messages.size(), 0);
    QCOMPARE(starter.starts.size(), 1);
    QCOMPARE(starter.starts.first().program, QStringLiteral("Venuebook"));
    QCOMPARE(starter.starts.first().show, platform::ShowState::MinimizedNoActivate);

    QTRY_COMPARE_WITH_TIMEOUT(shownDots(simulator), helloAsTheSignShowsIt(), 30000);
    // The site manager took the file and removed it once the job was built.
    QTRY_VERIFY(!QFile::exists(QDir(folders.install()).filePath(QStringLiteral("transmit.$$$"))));
    QVERIFY(platform::InstanceChannel::send(QStringLiteral("KTRVenuebook"), platform::InstanceKind::IsMinimised));

    message.edit().setModified(false);
    simulator.window()->close();
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_EditorSimulate test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_EditorSimulate.moc"
