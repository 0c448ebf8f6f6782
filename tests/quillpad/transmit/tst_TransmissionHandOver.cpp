// Handing the edited message to the site manager: the file it is given, the request it is
// sent, and what the user is told when the message is not taken.
#include "quillpad/transmit/TransmissionHandOver.h"

#include "quillpad/document/MessageDocument.h"
#include "quillpad/document/MessageFile.h"
#include "tests/fixtures/FastClock.h"
#include "tests/fixtures/PrivateChannels.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/quillpad/document/MessageFiles.h"
#include "tests/quillpad/transmit/SiteManagerStandIn.h"
#include "tests/quillpad/transmit/SiteManagerStarter.h"

#include <QDir>
#include <QTest>

using quillpad::transmit::TransmissionHandOver;
using Outcome = TransmissionHandOver::Outcome;
using quillpadtest::SiteManagerStandIn;
using quillpadtest::SiteManagerStarter;

Q_DECLARE_METATYPE(TransmissionHandOver::Which)

namespace {

const QString Title = QStringLiteral("Tarselink Message Editor");

} // namespace

class tst_TransmissionHandOver : public QObject {
    Q_OBJECT

private slots:
    void init();

    void requestCarriesWhichAndTheFileHoldsTheMessage_data();
    void requestCarriesWhichAndTheFileHoldsTheMessage();
    void busySiteManagerIsReported();
    void failedSaveSendsNothing();
    void startsTheSiteManagerWhenItIsNotRunning();
    void siteManagerThatNeverAppearsIsReported();
    void siteManagerThatCannotStartIsReported();

private:
    TransmissionHandOver handOver(const QString &installFolder)
    {
        return TransmissionHandOver({m_prompter, m_starter, m_clock, installFolder, Title});
    }
    TransmissionHandOver handOver() { return handOver(m_folders.install()); }
    QString transmitFile() const { return QDir(m_folders.install()).filePath(QStringLiteral("transmit.$$$")); }

    fixtures::PrivateChannels m_channels;
    fixtures::TestFolders m_folders;
    fixtures::ScriptedPrompter m_prompter;
    fixtures::FastClock m_clock{100};
    SiteManagerStarter m_starter;
    quillpad::document::MessageDocument m_document = quillpad::document::MessageDocument::untitled(1);
    suite::message::Message m_message = messagefiles::lineOf("Hello", {"502Color Red"});
};

void tst_TransmissionHandOver::init()
{
    m_prompter.messages.clear();
    m_starter = SiteManagerStarter();
    m_document = quillpad::document::MessageDocument::untitled(1);
    m_document.setModified(true);
    m_document.setTabWidth(4);
    QFile::remove(transmitFile());
}

void tst_TransmissionHandOver::requestCarriesWhichAndTheFileHoldsTheMessage_data()
{
    QTest::addColumn<TransmissionHandOver::Which>("which");
    QTest::newRow("all sites") << TransmissionHandOver::AllSites;
    QTest::newRow("editor transmit sites") << TransmissionHandOver::EditorTransmitSites;
    QTest::newRow("simulator") << TransmissionHandOver::Simulator;
}

void tst_TransmissionHandOver::requestCarriesWhichAndTheFileHoldsTheMessage()
{
    QFETCH(TransmissionHandOver::Which, which);
    SiteManagerStandIn siteManager;
    QVERIFY(siteManager.listening());

    QCOMPARE(handOver().submitMessageForTransmission(which, TransmissionHandOver::copyOf(m_document, m_message)),
             Outcome::Taken);

    QCOMPARE(siteManager.transmissions(), QList<qint32>{which});
    QVERIFY(m_starter.starts.isEmpty());
    QVERIFY(m_prompter.messages.isEmpty());
    const quillpad::document::MessageFile::Reading reading = quillpad::document::MessageFile::read(transmitFile());
    QVERIFY2(reading.message, qPrintable(reading.error));
    QCOMPARE(reading.message->lines, m_message.lines);
    QCOMPARE(reading.message->tabWidth, quint16(4));
    QVERIFY(m_document.isUntitled());
    QVERIFY(m_document.isModified());
    QCOMPARE(m_document.title(), QStringLiteral("Tarsel1"));
}

void tst_TransmissionHandOver::busySiteManagerIsReported()
{
    SiteManagerStandIn siteManager(1);
    QCOMPARE(handOver().submitMessageForTransmission(TransmissionHandOver::Simulator,
                                                     TransmissionHandOver::copyOf(m_document, m_message)),
             Outcome::Busy);
    QCOMPARE(siteManager.transmissions(), QList<qint32>{TransmissionHandOver::Simulator});
    QCOMPARE(m_prompter.messages.size(), 1);
    const fixtures::ScriptedPrompter::Shown shown = m_prompter.messages.first();
    QCOMPARE(shown.text, QStringLiteral("Your message was not transmitted.  The Venuebook is currently busy."));
    QCOMPARE(shown.icon, platform::Prompter::Icon::Exclamation);
    QCOMPARE(shown.title, Title);
}

void tst_TransmissionHandOver::failedSaveSendsNothing()
{
    // A file where the install folder should be: nothing can be written into it.
    const QString notAFolder = QDir(m_folders.install()).filePath(QStringLiteral("plain-file"));
    QVERIFY(messagefiles::writeFile(notAFolder, "not a folder"));
    SiteManagerStandIn siteManager;

    QCOMPARE(handOver(notAFolder).submitMessageForTransmission(TransmissionHandOver::AllSites,
                                                               TransmissionHandOver::copyOf(m_document, m_message)),
             Outcome::NotSaved);

    QVERIFY(siteManager.requests().isEmpty());
    QVERIFY(m_starter.starts.isEmpty());
    QCOMPARE(m_prompter.messages.size(), 1);
    QVERIFY(m_prompter.messages.first().text.contains(QStringLiteral("transmit.$$$")));
    QVERIFY(m_prompter.messages.first().text.endsWith(QStringLiteral("Your message was not transmitted.")));
    QVERIFY(m_document.isModified());
}

void tst_TransmissionHandOver::startsTheSiteManagerWhenItIsNotRunning()
{
    m_starter.appears = true;
    QCOMPARE(handOver().submitMessageForTransmission(TransmissionHandOver::EditorTransmitSites,
                                                     TransmissionHandOver::copyOf(m_document, m_message)),
             Outcome::Taken);

    QCOMPARE(m_starter.starts.size(), 1);
    QCOMPARE(m_starter.starts.first().program, QStringLiteral("Venuebook"));
    QVERIFY(m_starter.starts.first().arguments.isEmpty());
    QCOMPARE(m_starter.starts.first().show, platform::ShowState::MinimizedNoActivate);
    QVERIFY(m_starter.started);
    QCOMPARE(m_starter.started->transmissions(), QList<qint32>{TransmissionHandOver::EditorTransmitSites});
    QVERIFY(m_prompter.messages.isEmpty());
}

void tst_TransmissionHandOver::siteManagerThatNeverAppearsIsReported()
{
    const qint64 start = m_clock.elapsedMs();
    QCOMPARE(handOver().submitMessageForTransmission(TransmissionHandOver::AllSites,
                                                     TransmissionHandOver::copyOf(m_document, m_message)),
             Outcome::NotAppeared);
    QVERIFY(m_clock.elapsedMs() - start >= TransmissionHandOver::StartWaitMs);
    QCOMPARE(m_starter.starts.size(), 1);
    QCOMPARE(m_prompter.messages.size(), 1);
    QCOMPARE(m_prompter.messages.first().text,
             QStringLiteral("Your message was not transmitted.  The Venuebook did not start within 15 seconds."));
}

void tst_TransmissionHandOver::siteManagerThatCannotStartIsReported()
{
    m_starter.refuseAll(QStringLiteral("The program Venuebook was not found in /nowhere."));
    QCOMPARE(handOver().submitMessageForTransmission(TransmissionHandOver::AllSites,
                                                     TransmissionHandOver::copyOf(m_document, m_message)),
             Outcome::NotStarted);
    QCOMPARE(m_prompter.messages.size(), 1);
    QCOMPARE(m_prompter.messages.first().text,
             QStringLiteral("Your message was not transmitted.  The Venuebook could not be started.\r\n"
                            "The program Venuebook was not found in /nowhere."));
}

QTEST_GUILESS_MAIN(tst_TransmissionHandOver)
#include "tst_TransmissionHandOver.moc"
