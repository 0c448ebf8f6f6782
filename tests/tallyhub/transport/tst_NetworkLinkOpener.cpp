#include "tallyhub/transport/NetworkLinkOpener.h"

#include "tallyhub/queue/JobEntry.h"

#include "platform/ProfileFile.h"

#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include <QTest>

using namespace Qt::StringLiterals;
using tallyhub::JobEntry;
using tallyhub::SignLink;

Q_DECLARE_METATYPE(std::optional<SignLink::Kind>)

class tst_NetworkLinkOpener : public QObject {
    Q_OBJECT
private slots:
    void opensTheLinkOfTheJobsKind_data();
    void opensTheLinkOfTheJobsKind();

private:
    fixtures::TestFolders m_folders;
    fixtures::ManualClock m_clock;
};

void tst_NetworkLinkOpener::opensTheLinkOfTheJobsKind_data()
{
    QTest::addColumn<int>("tcpip");
    QTest::addColumn<QByteArray>("ipAddress");
    QTest::addColumn<int>("usb");
    QTest::addColumn<int>("portCode");
    QTest::addColumn<std::optional<SignLink::Kind>>("kind");
    QTest::addColumn<QString>("failure");

    using Kind = std::optional<SignLink::Kind>;
    QTest::newRow("TCP/IP") << 1 << QByteArray("127.0.0.1") << 0 << 1 << Kind(SignLink::Kind::Tcpip) << QString();
    QTest::newRow("TCP/IP before a printer port")
        << 1 << QByteArray("::1") << 0 << 256 << Kind(SignLink::Kind::Tcpip) << QString();
    // A name that does not resolve: the Windows Sockets number of a host not found.
    QTest::newRow("TCP/IP, no name") << 1 << QByteArray() << 0 << 1 << Kind()
                                     << u"Failed to create socket. Error = 11001"_s;
    QTest::newRow("USB, not in WIN.INI") << 0 << QByteArray() << 1 << 1 << Kind() << u"Failed to open USB."_s;
    QTest::newRow("LPT1") << 0 << QByteArray() << 0 << 256 << Kind(SignLink::Kind::PrinterPort) << QString();
    QTest::newRow("LPT3") << 0 << QByteArray() << 0 << 258 << Kind(SignLink::Kind::PrinterPort) << QString();
    QTest::newRow("a serial port") << 0 << QByteArray() << 0 << 2 << Kind() << QString();
}

void tst_NetworkLinkOpener::opensTheLinkOfTheJobsKind()
{
    QFETCH(int, tcpip);
    QFETCH(QByteArray, ipAddress);
    QFETCH(int, usb);
    QFETCH(int, portCode);
    QFETCH(std::optional<SignLink::Kind>, kind);
    QFETCH(QString, failure);

    JobEntry entry;
    entry.tcpip = tcpip;
    entry.ipAddress = ipAddress;
    entry.usb = usb;
    entry.portCode = portCode;
    fixtures::ScriptedPrompter prompter;
    QString message = u"stale"_s;
    const std::unique_ptr<SignLink> link = tallyhub::openNetworkLink(entry, {m_clock, prompter}, message);
    QCOMPARE(link ? std::optional(link->kind()) : std::nullopt, kind);
    if (link)
        QVERIFY(link->isOpen());
    QCOMPARE(message, failure);
    QVERIFY(prompter.messages.isEmpty());
}

QTEST_GUILESS_MAIN(tst_NetworkLinkOpener)
#include "tst_NetworkLinkOpener.moc"
