#include "venuebook/job/TextControlCodes.h"

#include "tests/venuebook/job/RecordingJobHost.h"

#include "protocol/CommandCode.h"
#include "protocol/PacketEscape.h"
#include "protocol/SignPacket.h"

#include <QTest>

#include <numeric>

using namespace venuebook::job;
using protocol::PacketForm;

namespace {

// A job whose message is the one position `byte` with code number `code`.
JobState oneCodeJob(int code, int level, bool incandescent, PacketForm form, char byte = 'x')
{
    JobState job;
    job.level = level;
    job.incandescent = incandescent;
    job.form = form;
    job.textBuffer = QByteArray(1, byte) + '\0';
    job.codeBuffer = {code, 0};
    std::iota(job.translation.begin(), job.translation.end(), 0);
    return job;
}

quint16 sumOf(const QByteArray &bytes)
{
    quint16 sum = 0;
    for (const char c : bytes)
        sum += quint8(c);
    return sum;
}

// What the position at `position` writes into an open TEXT command, checking on the way that
// the command's checksum counts the raw value of every byte written.
QByteArray written(JobState &job, qsizetype &position)
{
    protocol::SignPacket out(job.form);
    out.command(protocol::CommandCode::WriteTextFile);
    const qsizetype start = out.bytes().size();
    EmitTextCode(job, out, position);
    const QByteArray body = out.bytes().mid(start);
    out.closeCommand();
    const quint16 sum = 0x02 + 'A' + sumOf(protocol::decode(body, job.form)) + 0x03;
    [&] { QCOMPARE(out.bytes().right(4), protocol::checksumDigits(sum)); }();
    return body;
}

QByteArray written(JobState &job)
{
    qsizetype position = 0;
    const QByteArray bytes = written(job, position);
    [&] { QCOMPARE(position, qsizetype(1)); }();
    return bytes;
}

} // namespace

class tst_TextControlCodes : public QObject {
    Q_OBJECT
private slots:
    void writes_data();
    void writes();
    void translatedCharacter_data();
    void translatedCharacter();
    void rgbColorsAreTakenInOrderAtEveryLevel();
    void usedUpColorsWriteNoColor();
    void shadowWithoutColorTakesNone();
    void pictureAndFillInCodesGoToTheirWriters_data();
    void pictureAndFillInCodesGoToTheirWriters();
    void positionWithoutCodeIsPlain();
};

void tst_TextControlCodes::writes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("incandescent");
    QTest::addColumn<PacketForm>("form");
    QTest::addColumn<char>("byte"); // the character at the position
    QTest::addColumn<QByteArray>("expected");

    const PacketForm raw = PacketForm::Raw;
    const PacketForm bracket = PacketForm::BracketEscape;
    const auto row = [](const char *name, int code, int level, bool incandescent, PacketForm form,
                        char byte, QByteArray expected) {
        QTest::newRow(name) << code << level << incandescent << form << byte << expected;
    };
    const auto plain = [&](const char *name, int code, int level, QByteArray expected) {
        row(name, code, level, false, raw, 'x', expected);
    };

    // Characters.
    row("character", 0, 3, false, bracket, 'A', "A");
    row("] raw", 0, 1, false, raw, ']', "]");
    row("] bracket", 0, 3, false, bracket, ']', "_5D");
    row("^ bracket", 0, 3, false, bracket, '^', "_5E");
    row("_ bracket", 0, 3, false, bracket, '_', "_5F");
    row("~ bracket", 0, 3, false, bracket, '~', "_7E");
    row("tab stays itself in the bracket form", 0, 3, false, bracket, '\t', "\t");
    row("0xE9 level 3", 0, 3, false, raw, '\xE9', "\x08\x08\x69");
    row("0xE9 level 3 bracket", 0, 3, false, bracket, '\xE9', "](](i");
    row("0xE9 level 1", 0, 1, false, raw, '\xE9', "\x08\x89");
    row("0xE9 incandescent", 0, 1, true, raw, '\xE9', "\x08\x89");
    row("0x80 level 0", 0, 0, false, raw, '\x80', "\x08 ");
    row("0xDF level 4", 0, 4, false, raw, '\xDF', "\x08\x7F");
    row("0xE0 level 2", 0, 2, false, raw, '\xE0', "\x08\x08\x60");
    row("0xFF level 0", 0, 0, false, raw, '\xFF', "\x08\x08\x7F");
    row("0xFF level 1", 0, 1, false, raw, '\xFF', "\x08\x9F");

    // Modes: the position by code mod 4, then the mode.
    plain("Automode fill", 1, 0, "\x1B" "0o");
    plain("Automode middle", 2, 3, "\x1B o");
    plain("Automode top", 3, 1, "\x1B\"o");
    plain("Automode bottom", 4, 4, "\x1B&o");
    plain("Flash fill", 5, 2, "\x1B" "0c");
    plain("Interlock fill", 13, 3, "\x1B" "0n3");
    plain("Snow fill", 49, 3, "\x1B" "0n2");
    plain("Turn Page fill, as Snow", 69, 3, "\x1B" "0n2");
    plain("Wipe In top", 83, 3, "\x1B\"r");
    plain("Cycle Color fill", 109, 3, "\x1B" "0nC");
    plain("Clock bottom", 120, 3, "\x1B&v");
    row("Automode fill bracket", 1, 3, false, bracket, 'x', "];0o");

    // Left and right modes: their own positions at level 4 only.
    plain("Left Automode level 4", 801, 4, "\x1B" "1o");
    plain("Left Automode level 3", 801, 3, "\x1B" "0o");
    plain("Left Automode level 0", 801, 0, "\x1B" "0o");
    plain("Right Automode level 4", 802, 4, "\x1B" "2o");
    plain("Right Automode level 2", 802, 2, "\x1B" "0o");
    row("Right Automode incandescent", 802, 1, true, raw, 'x', "\x1B" "0o");
    plain("Left Clock level 4", 859, 4, "\x1B" "1v");
    plain("Right Clock level 4", 860, 4, "\x1B" "2v");
    plain("Right Clock level 1", 860, 1, "\x1B" "0v");

    // Animations.
    plain("Cherry Bomb fill", 301, 3, "\x1B" "0nZ");
    plain("Cherry Bomb middle", 302, 3, "\x1B nZ");
    plain("Don't Drink and Drive fill", 305, 3, "\x1B" "0nV");
    plain("Slot Machine top", 323, 1, "\x1B\"n9");
    plain("Welcome bottom", 336, 3, "\x1B&n8");

    // Character sets: condensed and custom ones fall back below level 3.
    plain("15/16 row", 401, 0, "\x1A" "9");
    plain("15/16 row fancy", 402, 4, "\x1A" "8");
    plain("ten row", 403, 1, "\x1A" "6");
    plain("seven row", 404, 3, "\x1A" "3");
    plain("seven row fancy", 405, 2, "\x1A" "5");
    plain("five row", 406, 3, "\x1A" "1");
    plain("condensed 15/16 level 3", 407, 3, "\x1A" "A");
    plain("condensed 15/16 level 2", 407, 2, "\x1A" "9");
    plain("condensed ten level 4", 408, 4, "\x1A" "7");
    plain("condensed ten level 1", 408, 1, "\x1A" "6");
    plain("condensed seven level 3", 409, 3, "\x1A" "4");
    plain("condensed seven level 0", 409, 0, "\x1A" "3");
    plain("condensed five level 3", 410, 3, "\x1A" "2");
    plain("condensed five level 2", 410, 2, "\x1A" "1");
    plain("custom 15/16 level 3", 411, 3, "\x1A" "Z");
    plain("custom 15/16 level 2", 411, 2, "\x1A" "9");
    plain("custom ten level 4", 412, 4, "\x1A" "Y");
    plain("custom ten level 1", 412, 1, "\x1A" "6");
    plain("custom seven level 3", 413, 3, "\x1A" "X");
    plain("custom seven level 0", 413, 0, "\x1A" "3");
    plain("custom five level 4", 414, 4, "\x1A" "W");
    plain("custom five level 2", 414, 2, "\x1A" "1");
    row("15/16 row bracket", 401, 3, false, bracket, 'x', "]:9");

    // Counters.
    plain("counter 1", 451, 3, "\x08z");
    plain("counter 2", 452, 3, "\x08{");
    plain("counter 3", 453, 3, "\x08|");
    plain("counter 4", 454, 3, "\x08}");
    plain("counter 5", 455, 1, "\x08~");
    row("counter 5 bracket", 455, 3, false, bracket, 'x', "](_7E");

    // Colours.
    plain("AutoColor level 1", 501, 1, "");
    row("AutoColor incandescent", 501, 1, true, raw, 'x', "");
    plain("AutoColor level 0", 501, 0, "\x1C" "C");
    plain("AutoColor level 3", 501, 3, "\x1C" "C");
    plain("Red", 502, 1, "\x1C" "1");
    plain("Green", 503, 3, "\x1C" "2");
    plain("Amber", 504, 3, "\x1C" "3");
    plain("Light Red", 505, 3, "\x1C" "4");
    plain("Light Green", 506, 3, "\x1C" "5");
    plain("Brown", 507, 3, "\x1C" "6");
    plain("Orange", 508, 3, "\x1C" "7");
    plain("Yellow", 509, 3, "\x1C" "8");
    plain("Rainbow1", 510, 3, "\x1C" "9");
    plain("Rainbow2", 511, 3, "\x1C" "A");
    plain("Mix", 512, 3, "\x1C" "B");
    row("Red bracket", 502, 3, false, bracket, 'x', "]<1");
    plain("RGB level 4", 513, 4, "\x1C" "Z12AB34");
    plain("RGB level 3", 513, 3, "");
    row("RGB level 4 bracket", 513, 4, false, bracket, 'x', "]<Z12AB34");

    // Attributes.
    plain("Double Wide On level 1", 601, 1, "\x12");
    row("Double Wide On incandescent", 601, 1, true, raw, 'x', "\x1D" "11");
    plain("Double Wide On level 2", 601, 2, "\x1D" "11");
    plain("Double Wide Off level 1", 602, 1, "\x11");
    row("Double Wide Off incandescent", 602, 1, true, raw, 'x', "\x1D" "10");
    plain("Double Wide Off level 0", 602, 0, "\x1D" "10");
    plain("Wide On level 1", 628, 1, "\x12");
    row("Wide On incandescent", 628, 1, true, raw, 'x', "\x1D" "01");
    plain("Wide On level 3", 628, 3, "\x1D" "01");
    plain("Wide Off level 1", 629, 1, "\x11");
    row("Wide Off incandescent", 629, 1, true, raw, 'x', "\x1D" "00");
    plain("Wide Off level 4", 629, 4, "\x1D" "00");
    plain("Character Flash On level 1", 603, 1, "\x07" "1");
    plain("Character Flash On level 3", 603, 3, "\x07" "1");
    row("Character Flash Off incandescent", 604, 1, true, raw, 'x', "\x07" "0");
    plain("Character Flash Off level 0", 604, 0, "\x07" "0");
    plain("Double High On level 1", 605, 1, "\x05" "1");
    row("Double High On incandescent", 605, 1, true, raw, 'x', "\x05" "1");
    plain("Double High On level 3", 605, 3, "\x1D" "21");
    plain("Double High Off level 1", 606, 1, "\x05" "0");
    plain("Double High Off level 2", 606, 2, "\x1D" "20");
    plain("True Descenders On level 1", 607, 1, "\x06" "1");
    plain("True Descenders On level 3", 607, 3, "\x1D" "31");
    row("True Descenders Off incandescent", 608, 1, true, raw, 'x', "\x06" "0");
    plain("True Descenders Off level 4", 608, 4, "\x1D" "30");
    plain("Fixed Width On level 1", 609, 1, "\x1E" "1");
    plain("Fixed Width On level 3", 609, 3, "\x1D" "41");
    plain("Fixed Width Off level 1", 610, 1, "\x1E" "0");
    plain("Fixed Width Off level 0", 610, 0, "\x1D" "40");
    row("Shadow On level 1", 643, 1, false, raw, '\x02', "\x1D" "71");
    row("Shadow On with colour level 3", 643, 3, false, raw, '\x01', "\x1D" "71");
    row("Shadow On with colour level 4", 643, 4, false, raw, '\x01', "\x1D" "71\x1C" "Y12AB34");
    row("Shadow On without colour level 4", 643, 4, false, raw, '\x02', "\x1D" "71");
    plain("Shadow Off level 1", 644, 1, "\x1D" "70");
    plain("Shadow Off level 4", 644, 4, "\x1D" "70");
    row("Double Wide On bracket", 601, 3, false, bracket, 'x', "]=11");
    row("Shadow On with colour bracket", 643, 4, false, bracket, '\x01', "]=71]<Y12AB34");

    // Fields, speeds, lines and pages.
    plain("Time", 611, 1, "\x13");
    row("Time bracket", 611, 3, false, bracket, 'x', "]3");
    plain("Fahrenheit", 612, 3, "\x08\x1D");
    plain("Celsius", 613, 0, "\x08\x1C");
    plain("Speed 1", 614, 3, "\x15");
    plain("Speed 2", 615, 3, "\x16");
    plain("Speed 3", 616, 3, "\x17");
    plain("Speed 4", 617, 3, "\x18");
    plain("Speed 5", 618, 1, "\x19");
    plain("No Hold Time", 619, 3, "\x09");
    row("No Hold Time bracket", 619, 3, false, bracket, 'x', "])");
    plain("New Line", 622, 1, "\x0D");
    row("New Line bracket", 622, 3, false, bracket, 'x', "]-");
    plain("New Page", 623, 3, "\x0C");
    row("New Page bracket", 623, 3, false, bracket, 'x', "],");

    // String calls: the label is in the text at the call.
    row("String", 624, 1, false, raw, 'B', "\x10" "B");
    row("String bracket", 624, 3, false, bracket, 'B', "]0B");
    row("String labelled ] bracket", 624, 3, false, bracket, ']', "]0_5D");

    // Dates, not at level 1.
    plain("first date level 0", 630, 0, "\x0B" "0");
    plain("last date level 3", 639, 3, "\x0B" "9");
    plain("date level 1", 635, 1, "");
    row("date incandescent", 632, 1, true, raw, 'x', "");
    row("date bracket", 630, 3, false, bracket, 'x', "]+0");

    // Hold times, from level 3 on.
    plain("hold time 0.1 s level 3", 32769, 3, "\x0FT001");
    plain("hold time 409.5 s level 4", 32768 + 4095, 4, "\x0FTFFF");
    plain("hold time level 2", 32778, 2, "");
    plain("hold time level 1", 32778, 1, "");
    row("hold time bracket", 32770, 3, false, bracket, 'x', "]/T002");
    plain("past three hold digits", 32768 + 4096, 4, "");
    plain("largest 16-bit number", 65535, 4, "");

    // Numbers that write nothing.
    for (const int code : {620, 621, 641, 627, 121, 300, 337, 400, 415, 450, 456, 500, 514, 600, 645,
                           800, 861, 32768, 65536, 70000, NoCode, -7}) {
        for (const int level : {1, 4}) {
            const QByteArray name = "nothing for " + QByteArray::number(code) + " level " + QByteArray::number(level);
            QTest::newRow(name.constData()) << code << level << false << raw << 'x' << QByteArray();
        }
    }
}

void tst_TextControlCodes::writes()
{
    QFETCH(int, code);
    QFETCH(int, level);
    QFETCH(bool, incandescent);
    QFETCH(PacketForm, form);
    QFETCH(char, byte);
    QFETCH(QByteArray, expected);

    JobState job = oneCodeJob(code, level, incandescent, form, byte);
    job.rgbList = {0x12AB34};
    QCOMPARE(written(job), expected);
}

void tst_TextControlCodes::translatedCharacter_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("translate");
    QTest::addColumn<QByteArray>("expected");
    for (const int level : {0, 1, 2, 3, 4}) {
        const QByteArray at = " level " + QByteArray::number(level);
        QTest::newRow(("translated" + at).constData()) << level << true << QByteArray("e");
    }
    QTest::newRow("table unused level 1") << 1 << false << QByteArray("\x08\x89");
    QTest::newRow("table unused level 3") << 3 << false << QByteArray("\x08\x08\x69");
}

void tst_TextControlCodes::translatedCharacter()
{
    QFETCH(int, level);
    QFETCH(bool, translate);
    QFETCH(QByteArray, expected);

    JobState job = oneCodeJob(0, level, false, PacketForm::Raw, '\xE9');
    job.translate = translate;
    job.translation[233] = 101;
    QCOMPARE(written(job), expected);
}

void tst_TextControlCodes::rgbColorsAreTakenInOrderAtEveryLevel()
{
    // Below level 4 the colours are not sent, but used up all the same, so that the codes
    // after them keep their own.
    JobState job = oneCodeJob(513, 3, false, PacketForm::Raw);
    job.rgbList = {0x111111, 0x222222, 0x333333};
    QCOMPARE(written(job), QByteArray());
    QCOMPARE(job.rgbCursor, qsizetype(1));

    job.textBuffer = QByteArray("\x01", 1) + '\0';
    job.codeBuffer = {643, 0};
    QCOMPARE(written(job), QByteArray("\x1D" "71"));
    QCOMPARE(job.rgbCursor, qsizetype(2));

    job.level = 4;
    job.codeBuffer = {513, 0};
    QCOMPARE(written(job), QByteArray("\x1C" "Z333333"));
    QCOMPARE(job.rgbCursor, qsizetype(3));
}

void tst_TextControlCodes::usedUpColorsWriteNoColor()
{
    JobState job = oneCodeJob(513, 4, false, PacketForm::Raw);
    job.rgbList = {0xFF8000};
    QCOMPARE(written(job), QByteArray("\x1C" "ZFF8000"));
    QCOMPARE(written(job), QByteArray());

    job.textBuffer = QByteArray("\x01", 1) + '\0';
    job.codeBuffer = {643, 0};
    QCOMPARE(written(job), QByteArray("\x1D" "71"));
    QCOMPARE(job.rgbCursor, qsizetype(1));
}

void tst_TextControlCodes::shadowWithoutColorTakesNone()
{
    JobState job = oneCodeJob(643, 4, false, PacketForm::Raw, '\x02');
    job.rgbList = {0x123456};
    QCOMPARE(written(job), QByteArray("\x1D" "71"));
    QCOMPARE(job.rgbCursor, qsizetype(0));
}

void tst_TextControlCodes::pictureAndFillInCodesGoToTheirWriters_data()
{
    QTest::addColumn<int>("code");
    QTest::addRow("animation frames") << 625;
    QTest::addRow("picture") << 626;
    QTest::addRow("converted picture") << 642;
}

void tst_TextControlCodes::pictureAndFillInCodesGoToTheirWriters()
{
    QFETCH(int, code);
    RecordingJobHost host;
    FillInList fillIns{{"name", {}, -1}};
    JobState job = oneCodeJob(code, 3, false, PacketForm::Raw);
    job.host = &host;
    job.fillInList = &fillIns;
    PictureEntry picture;
    picture.path = "a.bmp";
    job.pictureList = {picture};

    qsizetype position = 0;
    protocol::SignPacket out;
    EmitTextCode(job, out, position);
    QCOMPARE(position, qsizetype(1));
    if (code == 640)
        QCOMPARE(host.notices.size(), 1);
    else // a picture that does not open is left out, and the user is told
        QCOMPARE(host.warnings, QStringList{QStringLiteral("The file a.bmp could not be opened.")});
    QCOMPARE(job.pictureCursor, qsizetype(code == 640 ? 0 : 1));
    QCOMPARE(job.fillInCursor, qsizetype(code == 640 ? 1 : 0));
}

void tst_TextControlCodes::positionWithoutCodeIsPlain()
{
    JobState job = oneCodeJob(0, 3, false, PacketForm::Raw, 'Q');
    job.codeBuffer.clear();
    QCOMPARE(written(job), QByteArray("Q"));
}

QTEST_GUILESS_MAIN(tst_TextControlCodes)
#include "tst_TextControlCodes.moc"
