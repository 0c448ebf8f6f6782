#include "kickstand/setup/CreateDATFiles.h"

#include "tests/kickstand/SetupBench.h"
#include "tests/kickstand/ShippedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

using namespace kickstand::setup;
using kickstand_tests::bytesOf;

Q_DECLARE_METATYPE(WizardChoices)

class tst_CreateDATFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void line_data();
    void line();
    void writesFileThenStartsRebuild();
    void typedSeparatorIsRefused_data();
    void typedSeparatorIsRefused();
    void failedStartIsReported();

private:
    void runWithPause(const WizardChoices &choices, int compatibility);
    QString path() const { return QDir(m_bench.folders.install()).filePath(QStringLiteral("SITE.DAT")); }

    kickstand_tests::SetupBench m_bench;
};

namespace {

const QByteArray Tail = ";;0;00;;None;None;None;0;2;175;0;1;12;4;144;-1;0;0;1;0;0;0;10;;;";

WizardChoices choicesOf(Method method, const QString &address, const QString &type = QStringLiteral("Marrowin"),
                        bool multiColor = false)
{
    WizardChoices choices;
    choices.method = method;
    (method == Method::Modem ? choices.phoneNumber : choices.ipAddress) = address;
    choices.signType = type;
    choices.multiColor = multiColor;
    return choices;
}

} // namespace

void tst_CreateDATFiles::init()
{
    m_bench.prompter.messages.clear();
    m_bench.starter.starts.clear();
    m_bench.starter.refusal = {};
    QFile::remove(path());
}

void tst_CreateDATFiles::line_data()
{
    QTest::addColumn<WizardChoices>("choices");
    QTest::addColumn<int>("compatibility");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("serial") << choicesOf(Method::Serial, {}) << 0
                            << "UsersFirstSerialSite;0;1;UsersFirstSerialDevice;" + Tail + "\r\n";
    QTest::newRow("modem") << choicesOf(Method::Modem, u"555-1234"_qs) << 3
                           << "UsersFirstModemSite;3;1;UsersFirstModemDevice;555-1234" + Tail + "\r\n";
    QTest::newRow("tcpip") << choicesOf(Method::Tcpip, u"10.0.0.5"_qs) << 4
                           << "UsersFirstTCPIPSite;4;1;UsersFirstTCPPIPDevice;10.0.0.5" + Tail + "\r\n";
    QTest::newRow("tcpip empty address") << choicesOf(Method::Tcpip, {}) << 4
                                         << "UsersFirstTCPIPSite;4;1;UsersFirstTCPPIPDevice;" + Tail + "\r\n";
    QTest::newRow("outdoor full colour") << choicesOf(Method::Tcpip, u"sign.example"_qs, u"Korvella 8300"_qs, true)
                                         << 32772
                                         << "UsersFirstTCPIPSite;32772;1;UsersFirstTCPPIPDevice;sign.example" + Tail +
                                                "1\r\n";
    QTest::newRow("outdoor single colour") << choicesOf(Method::Serial, {}, u"Korvella 8300"_qs, false) << 4
                                           << "UsersFirstSerialSite;4;1;UsersFirstSerialDevice;" + Tail + "\r\n";
}

void tst_CreateDATFiles::line()
{
    QFETCH(WizardChoices, choices);
    QFETCH(int, compatibility);
    QFETCH(QByteArray, expected);
    const auto line = siteDatLine(choices, compatibility, siteNameOf(choices.method), deviceNameOf(choices.method));
    QCOMPARE(std::get<QByteArray>(line), expected);
    QCOMPARE(expected.count(';'), 30);
}

void tst_CreateDATFiles::runWithPause(const WizardChoices &choices, int compatibility)
{
    // The pause runs on the clock: move it on once the pause has begun.
    QTimer::singleShot(0, this, [this] { m_bench.clock.advanceToNextTimer(); });
    CreateDATFiles(m_bench.context, choices, compatibility, siteNameOf(choices.method), deviceNameOf(choices.method));
}

void tst_CreateDATFiles::writesFileThenStartsRebuild()
{
    const WizardChoices choices = choicesOf(Method::Modem, u"555-1234"_qs);
    bool fileWasComplete = false;
    m_bench.starter.refusal = [&](const fixtures::RecordingStarter::Start &) {
        fileWasComplete = bytesOf(path()).endsWith("10;;;\r\n");
        return QString();
    };
    const qint64 before = m_bench.clock.elapsedMs();
    runWithPause(choices, 3);
    QVERIFY(fileWasComplete);
    QCOMPARE(m_bench.starter.starts.size(), 1);
    QCOMPARE(m_bench.starter.starts[0].program, QStringLiteral("Corbelon"));
    QCOMPARE(m_bench.starter.starts[0].arguments, QStringList{u"/n"_qs});
    QCOMPARE(m_bench.starter.starts[0].show, platform::ShowState::Normal);
    QCOMPARE(m_bench.clock.elapsedMs() - before, qint64(3000));
    QVERIFY(m_bench.prompter.messages.isEmpty());
}

void tst_CreateDATFiles::typedSeparatorIsRefused_data()
{
    QTest::addColumn<WizardChoices>("choices");
    QTest::newRow("semicolon in address") << choicesOf(Method::Tcpip, u"10.0.0.1;1;x"_qs);
    QTest::newRow("quote in phone") << choicesOf(Method::Modem, u"555\"1"_qs);
    QTest::newRow("line break in phone") << choicesOf(Method::Modem, u"555\r\nX;1"_qs);
}

void tst_CreateDATFiles::typedSeparatorIsRefused()
{
    QFETCH(WizardChoices, choices);
    kickstand_tests::writeBytes(path(), "earlier\r\n");
    CreateDATFiles(m_bench.context, choices, 0, siteNameOf(choices.method), deviceNameOf(choices.method));
    QCOMPARE(bytesOf(path()), QByteArray("earlier\r\n"));
    QVERIFY(m_bench.starter.starts.isEmpty());
    QCOMPARE(m_bench.prompter.messages.size(), 1);
    QCOMPARE(m_bench.prompter.messages[0].title, QStringLiteral("Site Setup Wizard - Create DAT Files"));
    QVERIFY(m_bench.prompter.messages[0].text.startsWith(QStringLiteral("5\r\n")));
    QVERIFY(m_bench.prompter.messages[0].text.endsWith(
        QStringLiteral("\r\nYou will have to manually setup your site through Tarselink's Site Manager.")));
}

void tst_CreateDATFiles::failedStartIsReported()
{
    m_bench.starter.refuseAll(QStringLiteral("Corbelon is not in the program folder."));
    const qint64 before = m_bench.clock.elapsedMs();
    CreateDATFiles(m_bench.context, choicesOf(Method::Serial, {}), 0, siteNameOf(Method::Serial),
                   deviceNameOf(Method::Serial));
    QCOMPARE(m_bench.prompter.messages.size(), 1);
    QCOMPARE(m_bench.prompter.messages[0].text,
             QStringLiteral("53\r\nCorbelon is not in the program folder.\r\nYou will have to manually setup your site "
                            "through Tarselink's Site Manager."));
    QCOMPARE(m_bench.prompter.messages[0].icon, platform::Prompter::Icon::Information);
    QCOMPARE(m_bench.clock.elapsedMs(), before);
}

QTEST_GUILESS_MAIN(tst_CreateDATFiles)
#include "tst_CreateDATFiles.moc"
