#include "mimicor/reader/SimulatorReceiver.h"

#include "mimicor/reader/ReplaceHandshake.h"
#include "mimicor/reader/SignStores.h"
#include "mimicor/reader/UngatedSelection.h"

#include "platform/InstanceFrameReader.h"
#include "platform/InstanceKinds.h"
#include "protocol/SignPacket.h"

#include <QTest>

using namespace mimicor;
using protocol::PacketForm;

namespace {

constexpr qint32 Replace = platform::InstanceKind::SimulatorReplace;
constexpr qint32 Add = platform::InstanceKind::SimulatorAdd;

// One packet of commands as the job builder writes them: each command its code and data.
QByteArray packet(const QList<QByteArray> &commands, PacketForm form = PacketForm::Raw)
{
    protocol::SignPacket sign(form);
    sign.address(protocol::AddressField("Z", "00"));
    for (const QByteArray &command : commands)
        sign.command(command.front()).data(command.mid(1));
    return sign.endPacketWithChecksum().bytes();
}

QList<Token> characters(QByteArrayView text, TokenOp end)
{
    QList<Token> tokens;
    for (const char c : text)
        tokens.append(makeToken(TokenOp::Character, quint8(c)));
    tokens.append(makeToken(end, 0));
    return tokens;
}

class RecordingEngine : public ReplaceHandshake {
public:
    explicit RecordingEngine(SignStores &stores) : m_stores(stores) {}
    void requestReset() override { calls.append("reset " + QByteArray::number(m_stores.textFileLabels().size())); }
    void resumeEngine() override { calls.append("resume " + QByteArray::number(m_stores.textFileLabels().size())); }

    QList<QByteArray> calls;

private:
    SignStores &m_stores;
};

struct Sign {
    SignStores stores;
    UngatedSelection selection;
    RecordingEngine engine{stores};
    SimulatorReceiver receiver{stores, selection, &engine};

    QList<Token> text(quint8 label) const
    {
        const SignStores::SharedTokens tokens = stores.textFile(label);
        return tokens ? tokens->tokens : QList<Token>();
    }
    QList<Token> string(quint8 label) const
    {
        const SignStores::SharedTokens tokens = stores.stringFile(label);
        return tokens ? tokens->tokens : QList<Token>();
    }
};

} // namespace

class tst_SimulatorReceiver : public QObject {
    Q_OBJECT

private slots:
    // The same job in the three forms gives the same files. Only a raw buffer may begin with
    // the NUL preamble: the first byte names the form.
    void forms_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("raw") << int(PacketForm::Raw);
        QTest::newRow("bracket") << int(PacketForm::BracketEscape);
        QTest::newRow("hex") << int(PacketForm::HexEscape);
    }
    void forms()
    {
        QFETCH(int, form);
        Sign sign;
        const QByteArray job = QByteArray(PacketForm(form) == PacketForm::Raw ? 20 : 0, '\0')
                               + packet({"AAHi_]", "G1S", "IP0102" "12", "MPICTURE010001" "0001" "3"}, PacketForm(form));
        QCOMPARE(sign.receiver.onCopyData(Replace, job), SimulatorReceiver::Result::Handled);
        QCOMPARE(sign.text('A'), characters("Hi_]", TokenOp::EndOfTextFile));
        QCOMPARE(sign.string('1'), characters("S", TokenOp::EndOfStringFile));
        QVERIFY(sign.stores.picture('P') && sign.stores.picture(256));
        QCOMPARE(*sign.stores.picture('P'), (Picture{2, 1, false, {1, 2}}));
        QCOMPARE(*sign.stores.picture(256), (Picture{1, 1, false, {3}}));
        // The raw copy: from the start of the buffer through the text file's ETX.
        const QByteArray raw = sign.stores.textFile('A')->raw;
        QVERIFY(job.startsWith(raw));
        QVERIFY(raw.endsWith(protocol::escape("AHi_]\x03", PacketForm(form))));
        QCOMPARE(sign.engine.calls, (QList<QByteArray>{"reset 0", "resume 1"}));
    }

    void replaceKeepsStringFiles()
    {
        Sign sign;
        sign.receiver.onCopyData(Replace, packet({"G1old", "AAfirst", "IP0101" "1", "MPICTURE010001" "0001" "3"}));
        sign.receiver.onCopyData(Replace, packet({"AB\x10" "1"}));
        QCOMPARE(sign.stores.textFileLabels(), QList<quint8>{'B'});
        QCOMPARE(sign.string('1'), characters("old", TokenOp::EndOfStringFile));
        QCOMPARE(sign.stores.pictureCount(), 0);
        // The names went with the pictures: the next name starts the ids again.
        QCOMPARE(sign.stores.pictureNames().idFor("PICTURE02"), quint16(256));
    }

    void addKeepsWhatIsStored()
    {
        Sign sign;
        sign.receiver.onCopyData(Replace, packet({"AAfirst", "MPICTURE010001" "0001" "3"}));
        sign.receiver.onCopyData(Add, packet({"AAsecond", "ABother", "MPICTURE020001" "0001" "4"}));
        QCOMPARE(sign.text('A'), characters("second", TokenOp::EndOfTextFile));
        QCOMPARE(sign.stores.textFileLabels(), (QList<quint8>{'A', 'B'}));
        QCOMPARE(sign.stores.picture(257)->dots, QList<quint16>{4});
        QCOMPARE(sign.engine.calls, (QList<QByteArray>{"reset 0", "resume 1"}));
    }

    void sameLabelTwiceKeepsTheSecond()
    {
        Sign sign;
        sign.receiver.onCopyData(Replace, packet({"AAone", "AAtwo"}));
        QCOMPARE(sign.text('A'), characters("two", TokenOp::EndOfTextFile));
    }

    // A picture call and its picture meet whichever comes first.
    void namedPictureCallAndPictureShareAnId()
    {
        Sign sign;
        sign.receiver.onCopyData(Replace, packet({"AA\x1F" "LSECOND   0000\x1F" "LFIRST    0000",
                                                  "MFIRST    0001" "0001" "5"}));
        QCOMPARE(sign.text('A').first(2), (QList<Token>{makeToken(TokenOp::CallPicture, 256),
                                                        makeToken(TokenOp::CallPicture, 257)}));
        QCOMPARE(sign.stores.picture(257)->dots, QList<quint16>{5});
    }

    void oversizePictureIsDroppedAndScanningGoesOn()
    {
        Sign sign;
        sign.receiver.onCopyData(Replace, packet({"MHUGE     FFFFFFFF" "\x11" "FF1", "AAafter"}));
        QCOMPARE(sign.stores.pictureCount(), 0);
        QCOMPARE(sign.text('A'), characters("after", TokenOp::EndOfTextFile));
    }

    void messageOverTheChannelBoundIsRefused()
    {
        Sign sign;
        sign.receiver.onCopyData(Replace, packet({"AAkept"}));
        QByteArray large = packet({"ABlost"});
        large.append(QByteArray(platform::InstanceFrame::MaxData + 1 - large.size(), ' '));
        QCOMPARE(sign.receiver.onCopyData(Replace, large), SimulatorReceiver::Result::Refused);
        QCOMPARE(sign.receiver.onCopyData(Add, large), SimulatorReceiver::Result::Refused);
        QCOMPARE(sign.stores.textFileLabels(), QList<quint8>{'A'});
        QCOMPARE(sign.engine.calls.size(), 2);
    }

    void messageAtTheChannelBoundIsRead()
    {
        Sign sign;
        QByteArray full("\x02" "AA");
        full.append(QByteArray(platform::InstanceFrame::MaxData - full.size(), 'x'));
        QCOMPARE(sign.receiver.onCopyData(Replace, full), SimulatorReceiver::Result::Handled);
        QCOMPARE(sign.stores.textFile('A')->size(), full.size() - 3 + 1);
    }

    void otherKindsAreNotHandled()
    {
        Sign sign;
        QCOMPARE(sign.receiver.onCopyData(platform::InstanceKind::SimulatorReconfigure, "Test,80,7,1,3FFF,3FF,77"),
                 SimulatorReceiver::Result::NotMine);
        QVERIFY(sign.engine.calls.isEmpty());
    }

    void truncatedBuffersEndWithWhatWasRead_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QList<quint8>>("textFiles");
        QTest::newRow("text without end") << QByteArray("\x02" "AAabc") << QList<quint8>{'A'};
        QTest::newRow("text without label") << QByteArray("\x02" "A") << QList<quint8>{};
        QTest::newRow("STX at the end") << QByteArray("\x01Z00\x02") << QList<quint8>{};
        QTest::newRow("picture name cut") << QByteArray("\x02" "MPIC") << QList<quint8>{};
        QTest::newRow("unknown commands passed over") << QByteArray("\x02" "E$\x02" "AAx\x04") << QList<quint8>{'A'};
    }
    void truncatedBuffersEndWithWhatWasRead()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QList<quint8>, textFiles);
        Sign sign;
        QCOMPARE(sign.receiver.onCopyData(Replace, buffer), SimulatorReceiver::Result::Handled);
        QCOMPARE(sign.stores.textFileLabels(), textFiles);
    }

    // After the display changes, stored files are read again with its capabilities.
    void storedFilesAreParsedAgain()
    {
        Sign sign;
        UngatedSelection narrow(16, 0);
        SimulatorReceiver receiver(sign.stores, narrow);
        receiver.onCopyData(Replace, packet({"AA\x14" "PA", "G1\x14" "PB"}, PacketForm::BracketEscape));
        QCOMPARE(sign.text('A'), characters("A", TokenOp::EndOfTextFile));

        SimulatorReceiver wide(sign.stores, sign.selection);
        wide.parseStoredFilesAgain();
        const QList<Token> picture{makeToken(TokenOp::CallPicture, 'P')};
        QCOMPARE(sign.text('A'), picture + characters("A", TokenOp::EndOfTextFile));
        QCOMPARE(sign.string('1'), picture + characters("B", TokenOp::EndOfStringFile));
    }
};

QTEST_GUILESS_MAIN(tst_SimulatorReceiver)
#include "tst_SimulatorReceiver.moc"
