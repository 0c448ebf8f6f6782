// A site's whole job on its way to a sign: the site manager's document builds it from a message
// with a bitmap, a GIF and a fill-in variable, for a site that asks for a tone, and hands it to
// a real Tallyhub, which sends it over the site's serial device to the fake sign.
#include "tests/end_to_end/KeptProcessStarter.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/venuebook/job/TestBitmap.h"
#include "tests/venuebook/document/DocumentFixture.h"

#include "platform/ProgramLauncher.h"

#include <QFileInfo>
#include <QTest>

using documenttest::Fixture;
using suite::sitestore::MsgInfo;
using suite::sitestore::SiteInfo;

namespace {

constexpr char Profile[] = "[Settings]\r\nACKNACK=0\r\n"
                           "[Devices]\r\nDevice1=Direct\r\n"
                           "[DefaultDevice]\r\nDefault=Direct\r\n"
                           "[Direct]\r\nPort=COM1\r\nBaud Rate=9600\r\nData Format=8N1\r\nModem=0\r\nWireless=0\r\nTCPIP=0\r\n";

suite::message::MessageLine line(const QByteArray &text, const QList<QByteArray> &codes)
{
    suite::message::MessageLine line;
    for (const char c : text)
        line.cells.append(suite::message::MessageCell::character(quint8(c)));
    for (const QByteArray &code : codes)
        line.cells.append(suite::message::MessageCell::picture(code));
    return line;
}

// The codes and labels of every command the sign took in, over the whole line.
QList<QByteArray> commandsReceived(const fixtures::FakeSign &sign)
{
    QList<QByteArray> commands;
    for (const fixtures::TimelineEntry &packet : sign.timeline())
        commands += packet.commands;
    return commands;
}

bool received(const fixtures::FakeSign &sign, char code)
{
    const QList<QByteArray> commands = commandsReceived(sign);
    return std::any_of(commands.cbegin(), commands.cend(),
                       [code](const QByteArray &command) { return command.startsWith(code); });
}

} // namespace

class tst_SiteTransmit : public QObject {
    Q_OBJECT

private slots:
    void aSiteWithPicturesFillInsAndATone();
};

void tst_SiteTransmit::aSiteWithPicturesFillInsAndATone()
{
    Fixture f;
    fixtures::FakeSign sign;
    sign.addSign("01");
    QVERIFY(sign.startPty());
    QVERIFY(fixtures::mapComPort(1, sign.ptyPath()));
    QVERIFY(Fixture::writeFile(f.profile.path(), Profile));

    const QByteArray bitmap = QFile::encodeName(QDir(f.messages()).filePath(QStringLiteral("logo.bmp")));
    QVERIFY(Fixture::writeFile(QString::fromLocal8Bit(bitmap), testbitmap::filled(8, 4, 3, 1, {0x000000, 0xFF0000})));
    const QByteArray gif = QFile::encodeName(QDir(f.messages()).filePath(QStringLiteral("dot.gif")));
    QVERIFY(Fixture::writeFile(QString::fromLocal8Bit(gif),
                               testgifframes::gif(2, 2, {0x000000, 0x00FF00}, {{1, 0}})));
    suite::message::Message message;
    message.lines = {line("SALE ", {"626" + bitmap, "642" + gif}), line("NOW ", {"640Variable Price"})};
    QVERIFY(Fixture::writeFile(QDir(f.messages()).filePath(QStringLiteral("sale.msw")),
                               suite::message::writeMessage(message).bytes));

    SiteInfo site;
    site.siteName = "Main St";
    site.deviceName = "Direct";
    site.addressList = "01";
    site.compatibility = 1;
    site.noExtendedMemory = 1;
    site.toneType = 1;
    MsgInfo info;
    info.fileName = "sale.msw";
    info.folder = QFile::encodeName(f.messages()) + '/';
    info.sortKey = 1;
    site.insertMessage(info);
    f.store({site});
    f.fillIns.answers = {venuebook::job::FillInAnswer{"9.99", venuebook::job::FillInThisMessage}};

    // The real communications manager, from the build's program folder.
    platform::ProgramLauncher launcher(QFileInfo(QStringLiteral(VENUEBOOK_PROGRAM)).path());
    venuebook::document::VenuebookDocument document(
        {f.prompter, launcher, f.progress, f.password, f.fillIns, f.profile, f.install(),
         f.installFile(QStringLiteral("mimicor.ini")), std::chrono::milliseconds(200)});
    document.transmit();
    QVERIFY2(f.warnings().isEmpty(), qPrintable(f.warnings().join(QLatin1Char('\n'))));
    QCOMPARE(f.fillIns.questions.size(), 1);
    QCOMPARE(f.stored("Main St").sent, 1);

    // The text with its value filled in, both pictures, the memory configuration and the tone.
    QTRY_VERIFY_WITH_TIMEOUT(received(sign, 'A') && received(sign, 'I') && received(sign, 'E'), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(commandsReceived(sign).contains("E$"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QDir(f.install()).filePath(QStringLiteral("0"))), 30000);
    bool textFilled = false;
    for (const QByteArray &file : sign.receivedFiles("01"))
        textFilled = textFilled || (file.startsWith('A') && sign.receivedFile("01", file).contains("NOW 9.99"));
    QVERIFY(textFilled);
    int pictures = 0;
    for (const QByteArray &file : sign.receivedFiles("01"))
        pictures += file.startsWith('I') ? 1 : 0;
    QCOMPARE(pictures, 2);
    for (const fixtures::TimelineEntry &packet : sign.timeline()) {
        QVERIFY(packet.wellFormed);
        QVERIFY(packet.checksumsOk);
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    tst_SiteTransmit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SiteTransmit.moc"
