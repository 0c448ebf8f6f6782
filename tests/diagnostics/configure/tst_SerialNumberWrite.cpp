#include "CommandChecks.h"
#include "ShownTexts.h"

#include "diagnostics/configure/SerialNumberWrite.h"
#include "diagnostics/configure/TechnicianPasscode.h"
#include "diagnostics/link/DiagnosticsSettings.h"

using namespace diagnostics;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QString SerialBox = ControlName("txSS_SN");
const QByteArray Guard = "GUARDTEXT0001"; // a fixture's value, not a sign's
const QByteArray Typed = "12345";
const QByteArray Written = "12345               "; // blank-padded to 20

void storeSetting(ConfigureBench &b, const QString &key, const QString &value)
{
    settings::Write(b.context.settings, settings::section::AppSettings, key, value);
}
QString storedSetting(ConfigureBench &b, const QString &key)
{
    return settings::Read(b.context.settings, settings::section::AppSettings, key);
}

// Signs 01 and 02 selected, "12345" typed, the guard text stored and the delivered
// passcode about to be typed. A sign takes a write that carries the stored guard text and
// then reports the serial number it was given.
void serialNumberSigns(ConfigureBench &b)
{
    storeSetting(b, settings::key::SerialNumberGuardText, QString::fromLatin1(Guard));
    b.controls.texts.insert(SerialBox, QString::fromLatin1(Typed));
    b.bench.services.prompter.inputs.enqueue(QStringLiteral("vexim"));
    for (const char *address : {"01", "02"})
        b.sign.setRegister(address, "A", "OLD0000000000000000X");
    b.bench.select("01,02,", 2);
    QObject::connect(&b.sign, &FakeSign::packetReceived, &b.sign, [&b](const fixtures::ReceivedPacket &packet) {
        const QByteArray guard = storedSetting(b, settings::key::SerialNumberGuardText).toLatin1();
        const QByteArray command = packet.command();
        if (command.startsWith("EA" + guard))
            b.sign.setCommandReply(packet.address, "FA", FakeSign::framedReply("A", command.mid(2 + guard.size())));
    });
}

QByteArray setting(const QByteArray &address, const QByteArray &serial = Written)
{
    return "Address " + address + " setting SN> " + serial;
}
QByteArray verified(const QByteArray &address, const QByteArray &serial = Written)
{
    return "Address " + address + " SN Verified> " + serial + "\r\n";
}
QByteArray write(const QByteArray &address, const QByteArray &serial = Written)
{
    return address + " EA" + Guard + serial;
}

} // namespace

class tst_SerialNumberWrite : public QObject {
    Q_OBJECT
private slots:
    void writesAndVerifiesEachSign();
    void passcodes_data();
    void passcodes();
    void passcodeStoredAsSaltedHash();
    void guardTexts_data();
    void guardTexts();
    void serialNumberTexts_data();
    void serialNumberTexts();
    void allAddressesRefused();
    void rightJustifiedIsAMismatch();
    void unrecognizableGoesOnWithTheNextSign();
    void stops_data();
    void stops();
    void readBackField_data();
    void readBackField();
};

void tst_SerialNumberWrite::writesAndVerifiesEachSign()
{
    ConfigureBench b;
    serialNumberSigns(b);
    b.run(SetSerialNumber);

    QCOMPARE(b.status(),
        ConfigureBench::lines({setting("01")}) + verified("01") + ConfigureBench::lines({setting("02")})
            + verified("02"));
    QCOMPARE(b.sent(), (QByteArrayList{write("01"), "01 FA", write("02"), "02 FA"}));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

void tst_SerialNumberWrite::passcodes_data()
{
    QTest::addColumn<QString>("stored");          // stored as the passcode first; empty: none
    QTest::addColumn<std::optional<QString>>("typed"); // nothing: Cancel
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the delivered passcode") << QString() << std::optional<QString>(QStringLiteral("vexim")) << true;
    QTest::newRow("letter case differs") << QString() << std::optional<QString>(QStringLiteral("Vexim")) << false;
    QTest::newRow("a blank after it") << QString() << std::optional<QString>(QStringLiteral("vexim ")) << false;
    QTest::newRow("empty") << QString() << std::optional<QString>(QString()) << false;
    QTest::newRow("cancelled") << QString() << std::optional<QString>() << false;
    QTest::newRow("a stored passcode") << QStringLiteral("tech-42") << std::optional<QString>(QStringLiteral("tech-42"))
                                       << true;
    QTest::newRow("the delivered one once another is stored")
        << QStringLiteral("tech-42") << std::optional<QString>(QStringLiteral("vexim")) << false;
}

// A wrong passcode or Cancel ends the command at once: no box, no line, nothing sent.
void tst_SerialNumberWrite::passcodes()
{
    QFETCH(QString, stored);
    QFETCH(std::optional<QString>, typed);
    QFETCH(bool, accepted);

    ConfigureBench b;
    serialNumberSigns(b);
    if (!stored.isEmpty())
        StoreTechnicianPasscode(b.context.settings, stored);
    b.bench.services.prompter.inputs.clear();
    b.bench.services.prompter.inputs.enqueue(typed);
    b.run(SetSerialNumber);

    QVERIFY(b.bench.services.prompter.inputs.isEmpty());
    QCOMPARE(b.bench.services.prompter.echoes, QList<platform::Prompter::Echo>{platform::Prompter::Echo::Hidden});
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
    if (accepted) {
        QCOMPARE(b.sent().size(), 4);
    } else {
        QVERIFY(b.sent().isEmpty());
        QVERIFY(b.status().isEmpty());
    }
}

// Neither the passcode nor anything it could be read back from is stored; each store has
// its own salt; a stored hash that cannot be read lets nothing through.
void tst_SerialNumberWrite::passcodeStoredAsSaltedHash()
{
    ConfigureBench b;
    platform::SettingsStore &store = b.context.settings;
    StoreTechnicianPasscode(store, QStringLiteral("tech-42"));
    const QString hash = storedSetting(b, settings::key::TechnicianPasscodeHash);
    const QString salt = storedSetting(b, settings::key::TechnicianPasscodeSalt);
    QCOMPARE(hash.size(), 64);
    QCOMPARE(salt.size(), 32);
    QVERIFY(!hash.contains(QStringLiteral("tech")) && !salt.contains(QStringLiteral("tech")));
    QVERIFY(IsTechnicianPasscode(store, QStringLiteral("tech-42")));

    StoreTechnicianPasscode(store, QStringLiteral("tech-42"));
    QVERIFY(storedSetting(b, settings::key::TechnicianPasscodeSalt) != salt);
    QVERIFY(storedSetting(b, settings::key::TechnicianPasscodeHash) != hash);
    QVERIFY(IsTechnicianPasscode(store, QStringLiteral("tech-42")));

    storeSetting(b, settings::key::TechnicianPasscodeSalt, QStringLiteral("not hexadecimal"));
    QVERIFY(!IsTechnicianPasscode(store, QStringLiteral("tech-42")));
    QVERIFY(!IsTechnicianPasscode(store, QStringLiteral("vexim")));
}

void tst_SerialNumberWrite::guardTexts_data()
{
    const QString notSet = QStringLiteral("The serial number guard text is not set: store its 13 characters under "
                                          "AppSettings/SerialNumberGuardText first.");
    const QString notValid = QStringLiteral("The serial number guard text under AppSettings/SerialNumberGuardText is "
                                            "not 13 printable characters: store its 13 characters there first.");
    QTest::addColumn<QString>("guard");
    QTest::addColumn<QString>("message"); // empty: the write goes out
    QTest::newRow("13 characters") << QString::fromLatin1(Guard) << QString();
    QTest::newRow("13 with blanks") << QStringLiteral(" GUARD TEXT 1") << QString();
    QTest::newRow("not set") << QString() << notSet;
    QTest::newRow("12 characters") << QStringLiteral("GUARDTEXT000") << notValid;
    QTest::newRow("14 characters") << QStringLiteral("GUARDTEXT00011") << notValid;
    QTest::newRow("an EOT among 13") << QStringLiteral("GUARDTEXT\x04" "001") << notValid;
    QTest::newRow("a character beyond one byte") << QStringLiteral("GUARDTEXT000\u20AC") << notValid;
}

// Asked after the passcode; until the guard text is usable nothing is sent.
void tst_SerialNumberWrite::guardTexts()
{
    QFETCH(QString, guard);
    QFETCH(QString, message);

    ConfigureBench b;
    serialNumberSigns(b);
    storeSetting(b, settings::key::SerialNumberGuardText, guard);
    b.run(SetSerialNumber);

    if (message.isEmpty()) {
        QCOMPARE(b.sent().first(), "01 EA" + guard.toLatin1() + Written);
        QVERIFY(b.bench.services.prompter.messages.isEmpty());
    } else {
        verifyRefused(b, message, QString());
        QVERIFY(b.bench.services.prompter.inputs.isEmpty());
    }
}

void tst_SerialNumberWrite::serialNumberTexts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written"); // empty: refused with `message`
    QTest::addColumn<QString>("message");
    const QString tooLong = QStringLiteral("Serial Number must be 20 characters or less");
    QTest::newRow("short, padded with blanks") << QStringLiteral("12345") << Written << QString();
    QTest::newRow("blanks around are trimmed") << QStringLiteral("  12345 ") << Written << QString();
    QTest::newRow("exactly 20") << QStringLiteral("ABCDEFGHIJ0123456789") << QByteArray("ABCDEFGHIJ0123456789")
                                << QString();
    QTest::newRow("empty: 20 blanks") << QString() << QByteArray(20, ' ') << QString();
    QTest::newRow("21 characters") << QStringLiteral("ABCDEFGHIJ0123456789X") << QByteArray() << tooLong;
    QTest::newRow("an EOT inside") << QStringLiteral("123\x04" "45") << QByteArray()
                                   << QStringLiteral("Serial Number can hold letters, digits, blanks and signs, but no "
                                                     "control characters and no characters beyond Latin-1");
}

void tst_SerialNumberWrite::serialNumberTexts()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    QFETCH(QString, message);

    ConfigureBench b;
    serialNumberSigns(b);
    b.bench.select("01,", 1);
    b.controls.texts.insert(SerialBox, typed);
    b.run(SetSerialNumber);

    if (written.isEmpty()) {
        verifyRefused(b, message, SerialBox);
        return;
    }
    QCOMPARE(b.status(), ConfigureBench::lines({setting("01", written)}) + verified("01", written));
    QCOMPARE(b.sent(), (QByteArrayList{write("01", written), "01 FA"}));
}

// One write to "00" would give every sign the same serial number.
void tst_SerialNumberWrite::allAddressesRefused()
{
    ConfigureBench b;
    serialNumberSigns(b);
    b.bench.selectAll();
    b.run(SetSerialNumber);
    verifyRefused(b,
                  QStringLiteral("Choose the signs one by one in Select Address: a serial number can not be given to "
                                 "all signs at once."),
                  QString());
}

// All 20 characters count, the blanks included; the second sign is not written.
void tst_SerialNumberWrite::rightJustifiedIsAMismatch()
{
    ConfigureBench b;
    serialNumberSigns(b);
    b.sign.setCommandReply("01", "FA", FakeSign::framedReply("A", "               12345"));
    QObject::disconnect(&b.sign, &FakeSign::packetReceived, &b.sign, nullptr);
    b.run(SetSerialNumber);

    const QByteArray report = "Your sign reports SN of                12345 but you sent " + Written;
    QCOMPARE(b.status(), ConfigureBench::lines({setting("01")}) + "!! " + report + "\r\n");
    QCOMPARE(b.sent(), (QByteArrayList{write("01"), "01 FA"}));
    QCOMPARE(shownTexts(b), QStringList{QString::fromLatin1(report)});
    QCOMPARE(b.bench.services.prompter.messages.first().icon, Prompter::Icon::Information);
}

void tst_SerialNumberWrite::unrecognizableGoesOnWithTheNextSign()
{
    ConfigureBench b;
    serialNumberSigns(b);
    QObject::disconnect(&b.sign, &FakeSign::packetReceived, &b.sign, nullptr);
    b.sign.setCommandReply("01", "FA", "\x15no serial\x04");
    b.sign.setCommandReply("02", "FA", FakeSign::framedReply("A", Written));
    b.run(SetSerialNumber);

    QCOMPARE(b.status(),
        ConfigureBench::lines({setting("01"), unrecognizableLine("01", "\x15no serial\x04"), setting("02")})
            + verified("02"));
    QCOMPARE(b.sent(), (QByteArrayList{write("01"), "01 FA", write("02"), "02 FA"}));
}

void tst_SerialNumberWrite::stops_data()
{
    QTest::addColumn<bool>("beforeTheFirstPass"); // else in the wait after the first write
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<bool>("flagAfter");
    QTest::newRow("found at the start of a pass") << true << ConfigureBench::lines({"Set SN Command Canceled"})
                                                  << QByteArrayList() << false;
    QTest::newRow("in the wait after the write")
        << false << ConfigureBench::lines({setting("01"), "No response from address "})
        << QByteArrayList{write("01"), "01 FA", "01 FA", "01 FA"} << true;
}

void tst_SerialNumberWrite::stops()
{
    QFETCH(bool, beforeTheFirstPass);
    QFETCH(QByteArray, status);
    QFETCH(QByteArrayList, sent);
    QFETCH(bool, flagAfter);

    ConfigureBench b;
    serialNumberSigns(b);
    if (beforeTheFirstPass)
        b.globals.gCancelFlag = true;
    else
        pressStopAt(b, write("01"));
    b.run(SetSerialNumber);

    QCOMPARE(b.status(), status);
    QCOMPARE(b.sent(), sent);
    QCOMPARE(b.globals.gCancelFlag, flagAfter);
}

void tst_SerialNumberWrite::readBackField_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("serial"); // "(none)": no "EA"
    QTest::newRow("framed") << FakeSign::framedReply("A", Written) << Written;
    QTest::newRow("noise before") << "\x06" + FakeSign::framedReply("A", Written) << Written;
    QTest::newRow("cut short") << QByteArray("EA1234") << QByteArray("1234");
    QTest::newRow("lower case") << QByteArray("ea12345") << QByteArray("(none)");
    QTest::newRow("empty") << QByteArray() << QByteArray("(none)");
}

void tst_SerialNumberWrite::readBackField()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, serial);
    QCOMPARE(SerialNumberIn(reply).value_or("(none)"), serial);
}

QTEST_MAIN(tst_SerialNumberWrite)
#include "tst_SerialNumberWrite.moc"
