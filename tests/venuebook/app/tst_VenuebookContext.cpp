// The running site manager from outside: its password at the start and, when the message
// editor started it minimised, at the first transmission or the first restore; the message
// editor's transmission requests and the activation, through a real instance channel.
#include "VenuebookFixture.h"

#include "venuebook/app/FrameCommandIds.h"
#include "venuebook/app/MainFrame.h"
#include "platform/SingleInstanceClaim.h"
#include "venuebook/document/VenuebookDocument.h"

#include "suite/password/PasswordStore.h"

#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace venuebook::app;
namespace Kind = platform::InstanceKind;

namespace {

const QString Secret = QStringLiteral("Secret1");

// Sends to the running copy from another thread, as another program would, while this one
// goes on handling its events.
std::optional<qint32> sendFromElsewhere(qint32 kind, qint32 first = 0)
{
    std::optional<qint32> answer;
    std::unique_ptr<QThread> sender(QThread::create([&answer, kind, first] {
        answer = platform::InstanceChannel::send(VenuebookContext::InstanceName, kind, first);
    }));
    sender->start();
    while (!sender->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    sender->wait();
    return answer;
}

// Types into the password dialog and presses OK, or cancels it when `typed` is empty.
void answerPassword(QWidget *modal, const QString &typed)
{
    auto *dialog = static_cast<QDialog *>(modal);
    if (typed.isEmpty()) {
        dialog->reject();
        return;
    }
    modal->findChild<QLineEdit *>()->setText(typed);
    dialog->accept();
}

// A site manager whose password is set, on its next start.
void lock(venuebooktest::SiteManager &manager)
{
    QVERIFY(suite::password::PasswordStore::siteManager().setPassword(Secret));
    manager.restart(); // the store is read when the program starts
}

// The environment the message editor starts the site manager with, while it lives.
class StartedMinimised {
public:
    StartedMinimised() { qputenv(platform::ShowStateVariable, "minimized-noactivate"); }
    ~StartedMinimised() { qunsetenv(platform::ShowStateVariable); }
};

} // namespace

class tst_VenuebookContext : public QObject {
    Q_OBJECT

private slots:
    void passwordAtTheStart_data();
    void passwordAtTheStart();
    void noPasswordSetAsksNothing();
    void minimisedStartAsksAtTheFirstTransmission();
    void minimisedStartAsksAtTheFirstRestore();
    void restoredAgainWhileAskedStaysRestored();
    void minimisedStartAsksBeforeAChange();
    void requestsAnsweredOverTheChannel_data();
    void requestsAnsweredOverTheChannel();
    void activationOverTheChannel();
};

void tst_VenuebookContext::passwordAtTheStart_data()
{
    QTest::addColumn<QString>("typed"); // empty: Cancel
    QTest::addColumn<bool>("started");
    QTest::newRow("cancelled: no window") << QString() << false;
    QTest::newRow("given") << Secret << true;
}

void tst_VenuebookContext::passwordAtTheStart()
{
    QFETCH(QString, typed);
    QFETCH(bool, started);
    venuebooktest::SiteManager manager;
    lock(manager);
    platform::SingleInstanceClaim instance(VenuebookContext::InstanceName, {});
    QCOMPARE(instance.claimOrBringForward(), platform::SingleInstanceClaim::Outcome::Instance);
    bool windowShown = false;
    std::optional<qint32> answerWhileAsking;
    venuebooktest::ModalAnswerer answerer([&](QWidget *modal) {
        for (QWidget *window : QApplication::topLevelWidgets())
            windowShown = windowShown || (window->isVisible() && window != modal);
        // The message editor's request, before there is anything to transmit with.
        answerWhileAsking = sendFromElsewhere(Kind::TransmitRequest, 0);
        answerPassword(modal, typed);
    });
    QCOMPARE(manager.context->start(instance.channel()), started);
    QCOMPARE(answerer.captions, QStringList{QStringLiteral("Site Manager Password")});
    QVERIFY(!windowShown);
    QCOMPARE(answerWhileAsking, std::optional<qint32>(1));
    QCOMPARE(manager.context->frame() != nullptr, started);
    QCOMPARE(manager.context->passwordGiven(), started);
    if (started)
        QVERIFY(manager.context->frame()->isVisible());
}

void tst_VenuebookContext::noPasswordSetAsksNothing()
{
    venuebooktest::SiteManager manager;
    venuebooktest::ModalAnswerer answerer([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    QVERIFY(manager.context->start(nullptr));
    QCOMPARE(answerer.shown, 0);
    QVERIFY(manager.context->passwordGiven());
}

void tst_VenuebookContext::minimisedStartAsksAtTheFirstTransmission()
{
    venuebooktest::SiteManager manager;
    lock(manager);
    platform::SingleInstanceClaim instance(VenuebookContext::InstanceName, {});
    QCOMPARE(instance.claimOrBringForward(), platform::SingleInstanceClaim::Outcome::Instance);
    StartedMinimised minimised;

    QString typed; // what the next password dialog is answered with
    std::optional<qint32> answerWhileAsking;
    bool closedWhileAsking = true;
    bool enabledWhileAsking = true;
    venuebooktest::ModalAnswerer answerer([&](QWidget *modal) {
        MainFrame &frame = *manager.context->frame();
        // The transmission has been taken: another request is turned away, and the window
        // neither closes nor takes commands.
        answerWhileAsking = sendFromElsewhere(Kind::TransmitRequest, 0);
        closedWhileAsking = frame.close();
        enabledWhileAsking = frame.isEnabled();
        answerPassword(modal, typed);
    });
    QVERIFY(manager.context->start(instance.channel()));
    QCOMPARE(answerer.shown, 0);
    MainFrame &frame = *manager.context->frame();
    QVERIFY(frame.isMinimized());
    QVERIFY(!manager.context->passwordGiven());

    // The first transmission asks; Cancel gives up that one only.
    QCOMPARE(sendFromElsewhere(Kind::TransmitRequest, 0), std::optional<qint32>(0));
    QTRY_COMPARE(answerer.shown, 1);
    QTRY_VERIFY(!manager.context->document()->isBusy());
    QCOMPARE(answerWhileAsking, std::optional<qint32>(1));
    QVERIFY(!closedWhileAsking);
    QVERIFY(!enabledWhileAsking);
    QVERIFY(frame.isVisible());
    QVERIFY(frame.isEnabled());
    QVERIFY(!manager.context->passwordGiven());
    QVERIFY(manager.prompter.messages.isEmpty());

    // The next one asks again; given, it runs (there is no site to send to).
    typed = Secret;
    QCOMPARE(sendFromElsewhere(Kind::TransmitRequest, 0), std::optional<qint32>(0));
    QTRY_COMPARE(answerer.shown, 2);
    QTRY_VERIFY(!manager.context->document()->isBusy());
    QVERIFY(manager.context->passwordGiven());
    QCOMPARE(manager.prompter.messages.size(), 1);
    QCOMPARE(manager.prompter.messages.first().text, QStringLiteral("No sites have been defined yet."));

    // Given once, it is not asked again in this run.
    QCOMPARE(sendFromElsewhere(Kind::TransmitRequest, 1), std::optional<qint32>(0));
    QTRY_COMPARE(manager.prompter.messages.size(), 2);
    QCOMPARE(manager.prompter.messages.last().text, QStringLiteral("No sites are defined as Editor transmit sites."));
    QCOMPARE(answerer.shown, 2);
}

void tst_VenuebookContext::minimisedStartAsksAtTheFirstRestore()
{
    venuebooktest::SiteManager manager;
    lock(manager);
    StartedMinimised minimised;
    QString typed;
    venuebooktest::ModalAnswerer answerer([&](QWidget *modal) { answerPassword(modal, typed); });
    QVERIFY(manager.context->start(nullptr));
    MainFrame &frame = *manager.context->frame();
    QVERIFY(frame.isMinimized());
    QCOMPARE(answerer.shown, 0);

    // Cancelled: the window goes back to minimised.
    frame.showNormal();
    QTRY_COMPARE(answerer.shown, 1);
    QTRY_VERIFY(frame.isMinimized());
    QVERIFY(!manager.context->passwordGiven());

    typed = Secret;
    frame.showNormal();
    QTRY_COMPARE(answerer.shown, 2);
    QVERIFY(manager.context->passwordGiven());
    QCoreApplication::processEvents();
    QVERIFY(!frame.isMinimized());

    // Minimised and restored again, nothing more is asked.
    frame.showMinimized();
    frame.showNormal();
    QCoreApplication::processEvents(); // what was posted has run
    QCOMPARE(answerer.shown, 2);
}

void tst_VenuebookContext::restoredAgainWhileAskedStaysRestored()
{
    venuebooktest::SiteManager manager;
    lock(manager);
    StartedMinimised minimised;
    venuebooktest::ModalAnswerer answerer([&](QWidget *modal) {
        // The window system reports the window restored once more while the password is asked,
        // as it does when it catches up with the states the program asked for.
        MainFrame &frame = *manager.context->frame();
        frame.showMinimized();
        frame.showNormal();
        QCoreApplication::processEvents();
        answerPassword(modal, Secret);
    });
    QVERIFY(manager.context->start(nullptr));
    MainFrame &frame = *manager.context->frame();
    frame.showNormal();
    QTRY_VERIFY(manager.context->passwordGiven());
    QCoreApplication::processEvents();
    QCOMPARE(answerer.shown, 1);
    QVERIFY(!frame.isMinimized());
}

void tst_VenuebookContext::minimisedStartAsksBeforeAChange()
{
    venuebooktest::SiteManager manager;
    lock(manager);
    StartedMinimised minimised;
    venuebooktest::ModalAnswerer answerer([&](QWidget *modal) { answerPassword(modal, QString()); });
    QVERIFY(manager.context->start(nullptr));
    // Cancelled: the device editor does not open.
    manager.context->frame()->runCommand(FrameCommandIds::ConnectionDevice);
    QCOMPARE(answerer.captions, QStringList{QStringLiteral("Site Manager Password")});
    manager.context->frame()->runCommand(FrameCommandIds::SetPassword);
    QCOMPARE(answerer.captions,
             (QStringList{QStringLiteral("Site Manager Password"), QStringLiteral("Site Manager Password")}));
    // Editing messages changes nothing here: it is not asked.
    manager.context->frame()->runCommand(FrameCommandIds::Edit);
    QCOMPARE(answerer.shown, 2);
    QCOMPARE(manager.starter.starts.size(), 1);
}

void tst_VenuebookContext::requestsAnsweredOverTheChannel_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("told"); // what the transmission ends with; empty: nothing runs
    QTest::newRow("all sites") << 0 << QStringLiteral("No sites have been defined yet.");
    QTest::newRow("editor transmit sites") << 1 << QStringLiteral("No sites are defined as Editor transmit sites.");
    QTest::newRow("not a transmission") << 5 << QString();
}

void tst_VenuebookContext::requestsAnsweredOverTheChannel()
{
    QFETCH(int, which);
    QFETCH(QString, told);
    venuebooktest::SiteManager manager;
    platform::SingleInstanceClaim instance(VenuebookContext::InstanceName, {});
    QCOMPARE(instance.claimOrBringForward(), platform::SingleInstanceClaim::Outcome::Instance);
    QVERIFY(manager.context->start(instance.channel()));
    QCOMPARE(sendFromElsewhere(Kind::TransmitRequest, which), std::optional<qint32>(0));
    if (told.isEmpty()) {
        QCoreApplication::processEvents(); // what was posted has run
        QVERIFY(manager.prompter.messages.isEmpty());
    } else {
        QTRY_COMPARE(manager.prompter.messages.size(), 1);
        QCOMPARE(manager.prompter.messages.first().text, told);
    }
    QVERIFY(!manager.context->document()->isBusy());
}

void tst_VenuebookContext::activationOverTheChannel()
{
    venuebooktest::SiteManager manager;
    platform::SingleInstanceClaim instance(VenuebookContext::InstanceName, {});
    QCOMPARE(instance.claimOrBringForward(), platform::SingleInstanceClaim::Outcome::Instance);
    QVERIFY(manager.context->start(instance.channel()));
    MainFrame &frame = *manager.context->frame();
    frame.showMinimized();
    QCOMPARE(sendFromElsewhere(Kind::IsMinimised), std::optional<qint32>(1));
    QCOMPARE(sendFromElsewhere(Kind::Activate), std::optional<qint32>(1));
    QVERIFY(!frame.isMinimized());
    QCOMPARE(sendFromElsewhere(Kind::IsMinimised), std::optional<qint32>(0));

    // A later start of the program does the same and ends.
    frame.showMinimized();
    QThread *later = QThread::create([] {
        platform::SingleInstanceClaim second(VenuebookContext::InstanceName, {});
        if (second.claimOrBringForward() != platform::SingleInstanceClaim::Outcome::HandedOver)
            qFatal("the later start did not find the running copy");
    });
    later->start();
    while (!later->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    delete later;
    QVERIFY(!frame.isMinimized());
}

QTEST_MAIN(tst_VenuebookContext)
#include "tst_VenuebookContext.moc"
