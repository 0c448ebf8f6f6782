#include "platform/ProfileFile.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/platform/FifoFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using platform::ProfileFile;
using namespace Qt::StringLiterals;

class tst_ProfileFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reads_data();
    void reads();
    void integers_data();
    void integers();
    void writes_data();
    void writes();
    void removingFromMissingFileCreatesNothing();
    void refusesWhatCannotBeOneLine_data();
    void refusesWhatCannotBeOneLine();
    void failedWriteSaysWhy();
    void listsSectionsAndKeysOnce();
    void findsWindowsFileWhateverItsCase();
    void twoProgramsWritingAtOnceKeepEveryKey();
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
    void refusesFileBeyondTheLimit();
    void readsWithRoomForSoManyCharacters_data();
    void readsWithRoomForSoManyCharacters();
    void leadingIntegers_data();
    void leadingIntegers();
    void numberedLists_data();
    void numberedLists();
    void writesSeveralChangesAtOnce_data();
    void writesSeveralChangesAtOnce();
    void severalChangesLandTogetherOrNotAtAll();
    void updatePlansOnTheFileAsItIsNow();
    void refusesToGrowBeyondTheLimit();

private:
    QString put(const QByteArray &bytes);
    QByteArray contents() const;

    fixtures::TestFolders m_folders;
    QTemporaryDir m_dir;
    QString m_path;
};

void tst_ProfileFile::init()
{
    m_path = m_dir.filePath(QStringLiteral("%1.ini").arg(QString::fromLatin1(QTest::currentTestFunction())));
    QFile::remove(m_path);
}

QString tst_ProfileFile::put(const QByteArray &bytes)
{
    QFile file(m_path);
    if (!bytes.isNull() && file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return m_path;
}

QByteArray tst_ProfileFile::contents() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_ProfileFile::reads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray file = "; settings\r\n"
                            "orphan=before any section\r\n"
                            "[Communication]\r\n"
                            "  Port =  COM2  \r\n"
                            "Empty=\r\n"
                            "Quoted=\"  spaced  \"\r\n"
                            "Single='x'\r\n"
                            "Half=\"open\r\n"
                            ";Port=commented\r\n"
                            "Port=second\r\n"
                            "Text=caf\xE9 \x80\x9F\r\n"
                            "[Empty section]\r\n"
                            "[communication]\r\n"
                            "Extra=from the second copy\r\n";
    const QByteArray fallback = "fallback";
    QTest::newRow("trimmed") << file << u"Communication"_s << u"Port"_s << QByteArray("COM2");
    QTest::newRow("names without case") << file << u"COMMUNICATION"_s << u"port"_s << QByteArray("COM2");
    QTest::newRow("blanks around names") << file << u" Communication "_s << u" Port"_s << QByteArray("COM2");
    QTest::newRow("empty value is no default") << file << u"Communication"_s << u"Empty"_s << QByteArray("");
    QTest::newRow("double quotes dropped") << file << u"Communication"_s << u"Quoted"_s << QByteArray("  spaced  ");
    QTest::newRow("single quotes dropped") << file << u"Communication"_s << u"Single"_s << QByteArray("x");
    QTest::newRow("unmatched quote kept") << file << u"Communication"_s << u"Half"_s << QByteArray("\"open");
    QTest::newRow("bytes as they stand") << file << u"Communication"_s << u"Text"_s << QByteArray("caf\xE9 \x80\x9F");
    QTest::newRow("missing key") << file << u"Communication"_s << u"Baud"_s << fallback;
    QTest::newRow("key of a later copy of the section") << file << u"Communication"_s << u"Extra"_s << fallback;
    QTest::newRow("missing section") << file << u"Modem"_s << u"Port"_s << fallback;
    QTest::newRow("key before any section") << file << QString() << u"orphan"_s << fallback;
    QTest::newRow("section without keys") << file << u"Empty section"_s << u"Port"_s << fallback;
    QTest::newRow("missing file") << QByteArray() << u"Communication"_s << u"Port"_s << fallback;
    QTest::newRow("line feeds only") << QByteArray("[A]\nk=v\n") << u"a"_s << u"K"_s << QByteArray("v");
}

void tst_ProfileFile::reads()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, expected);
    const ProfileFile profile(put(file));
    QCOMPARE(profile.value(section, key, "fallback"), expected);
    QCOMPARE(profile.contains(section, key), expected != "fallback");
}

void tst_ProfileFile::integers_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << QByteArray("k=42") << 42;
    QTest::newRow("leading number") << QByteArray("k=7 seconds") << 7;
    QTest::newRow("negative") << QByteArray("k=-3") << -3;
    QTest::newRow("fraction cut") << QByteArray("k=2.5") << 2;
    QTest::newRow("no number") << QByteArray("k=yes") << 0;
    QTest::newRow("empty gives default") << QByteArray("k=") << 99;
    QTest::newRow("missing gives default") << QByteArray("other=1") << 99;
    QTest::newRow("too large") << QByteArray("k=99999999999") << std::numeric_limits<int>::max();
    QTest::newRow("too small") << QByteArray("k=-99999999999") << std::numeric_limits<int>::min();
}

void tst_ProfileFile::integers()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    const ProfileFile profile(put("[S]\r\n" + value + "\r\n"));
    QCOMPARE(profile.integer(u"s"_s, u"K"_s, 99), expected);
}

void tst_ProfileFile::writes_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");      // null: delete the section
    QTest::addColumn<QByteArray>("value"); // null: delete the key
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("creates the file") << QByteArray() << u"Ports"_s << u"COM1"_s << QByteArray("/dev/pts/3")
                                      << QByteArray("[Ports]\r\nCOM1=/dev/pts/3\r\n");
    QTest::newRow("replaces in place, keeps the rest")
        << QByteArray("; head\r\n[A]\r\n  name = old \r\n;c\r\nx=1\r\n") << u"a"_s << u"NAME"_s << QByteArray("new")
        << QByteArray("; head\r\n[A]\r\nname=new\r\n;c\r\nx=1\r\n");
    QTest::newRow("adds after the last key of the section")
        << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n") << u"A"_s << u"z"_s << QByteArray("3")
        << QByteArray("[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
    QTest::newRow("adds to a section without keys") << QByteArray("[A]\r\n[B]\r\n") << u"A"_s << u"k"_s
                                                    << QByteArray("v") << QByteArray("[A]\r\nk=v\r\n[B]\r\n");
    QTest::newRow("new section after a last line without end")
        << QByteArray("[A]\r\nx=1") << u"B"_s << u"y"_s << QByteArray("2") << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    QTest::newRow("keeps line feeds") << QByteArray("[A]\nx=1\n") << u"A"_s << u"y"_s << QByteArray("2")
                                      << QByteArray("[A]\nx=1\ny=2\n");
    QTest::newRow("writes bytes as they stand") << QByteArray("[A]\r\n") << u"A"_s << u"t"_s
                                                << QByteArray("\xE9\x80\"q\"") << QByteArray("[A]\r\nt=\xE9\x80\"q\"\r\n");
    QTest::newRow("empty value") << QByteArray("[A]\r\nx=1\r\n") << u"A"_s << u"x"_s << QByteArray("")
                                 << QByteArray("[A]\r\nx=\r\n");
    QTest::newRow("null value deletes the key")
        << QByteArray("[A]\r\nx=1\r\ny=2\r\nX=3\r\n[B]\r\nx=4\r\n") << u"a"_s << u"x"_s << QByteArray()
        << QByteArray("[A]\r\ny=2\r\n[B]\r\nx=4\r\n");
    QTest::newRow("deleting a missing key changes nothing")
        << QByteArray("[A]\r\nx=1") << u"A"_s << u"y"_s << QByteArray() << QByteArray("[A]\r\nx=1");
    QTest::newRow("sets the first copy of a key, keeps the later one")
        << QByteArray("[A]\r\nx=1\r\nX=2\r\n") << u"a"_s << u"x"_s << QByteArray("3")
        << QByteArray("[A]\r\nx=3\r\nX=2\r\n");
    QTest::newRow("adds to a last section whose last line has no end")
        << QByteArray("head\r\n[A]\r\nx=1") << u"A"_s << u"y"_s << QByteArray("2")
        << QByteArray("head\r\n[A]\r\nx=1\r\ny=2\r\n");
    QTest::newRow("adds after a trailing comment, before blank lines")
        << QByteArray("[A]\nx=1\n;end\n  \n\n[B]\n") << u"A"_s << u"y"_s << QByteArray("2")
        << QByteArray("[A]\nx=1\n;end\ny=2\n  \n\n[B]\n");
    QTest::newRow("null key deletes the section, every copy")
        << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n") << u"A"_s << QString() << QByteArray()
        << QByteArray("[B]\r\ny=2\r\n");
}

void tst_ProfileFile::writes()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, after);
    ProfileFile profile(put(before));
    const auto keyArgument = key.isNull() ? std::nullopt : std::optional<QString>(key);
    const auto valueArgument = value.isNull() ? std::nullopt : std::optional<QByteArray>(value);
    QVERIFY2(profile.write(section, keyArgument, valueArgument), qPrintable(profile.errorString()));
    QCOMPARE(contents(), after);
    if (keyArgument && valueArgument)
        QCOMPARE(profile.value(section, *keyArgument, "gone"), value);
    else if (keyArgument)
        QCOMPARE(profile.value(section, *keyArgument, "gone"), QByteArray("gone"));
}

void tst_ProfileFile::removingFromMissingFileCreatesNothing()
{
    ProfileFile profile(m_path);
    QVERIFY(profile.removeKey(u"A"_s, u"x"_s));
    QVERIFY(profile.removeSection(u"A"_s));
    QVERIFY(!QFile::exists(m_path));
}

void tst_ProfileFile::refusesWhatCannotBeOneLine_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("line break in value") << u"A"_s << u"x"_s << QByteArray("1\r\ny=2");
    QTest::newRow("line feed in value") << u"A"_s << u"x"_s << QByteArray("1\ny=2");
    QTest::newRow("equals sign in key") << u"A"_s << u"x=y"_s << QByteArray("1");
    QTest::newRow("line break in key") << u"A"_s << u"x\ny"_s << QByteArray("1");
    QTest::newRow("key like a section") << u"A"_s << u"[B]"_s << QByteArray("1");
    QTest::newRow("empty key") << u"A"_s << u" "_s << QByteArray("1");
    QTest::newRow("bracket in section") << u"A]x"_s << u"x"_s << QByteArray("1");
    QTest::newRow("empty section") << QString() << u"x"_s << QByteArray("1");
    QTest::newRow("NUL in value") << u"A"_s << u"x"_s << QByteArray("/dev/ttyS0\0junk", 15);
    QTest::newRow("NUL in key") << u"A"_s << u"x\u0000y"_s << QByteArray("1");
    QTest::newRow("NUL in section") << u"A\u0000B"_s << u"x"_s << QByteArray("1");
}

void tst_ProfileFile::refusesWhatCannotBeOneLine()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    const QByteArray before = "[A]\r\nx=old\r\n";
    ProfileFile profile(put(before));
    QVERIFY(!profile.setValue(section, key, value));
    QVERIFY(!profile.errorString().isEmpty());
    QCOMPARE(contents(), before);
}

void tst_ProfileFile::failedWriteSaysWhy()
{
    ProfileFile profile(m_dir.filePath(u"no such folder/x.ini"_s));
    QVERIFY(!profile.setValue(u"A"_s, u"x"_s, "1"));
    QVERIFY(!profile.errorString().isEmpty());
}

void tst_ProfileFile::listsSectionsAndKeysOnce()
{
    const ProfileFile profile(put("[Modems]\r\nOffice=/dev/a\r\n;x=1\r\nhome=/dev/b\r\nOFFICE=/dev/c\r\n[modems]\r\n[Ports]\r\n"));
    QCOMPARE(profile.sections(), QStringList({u"Modems"_s, u"Ports"_s}));
    QCOMPARE(profile.keys(u"MODEMS"_s), QStringList({u"Office"_s, u"home"_s}));
    QCOMPARE(profile.text(u"Modems"_s, u"office"_s), u"/dev/a"_s);
    using Entry = ProfileFile::Snapshot::Entry;
    QCOMPARE(profile.read().entries(u"modems"_s), QList<Entry>({{u"Office"_s, "/dev/a"}, {u"home"_s, "/dev/b"}}));
}

void tst_ProfileFile::findsWindowsFileWhateverItsCase()
{
    QFile lower(QDir(m_folders.windows()).filePath(u"win.ini"_s));
    QVERIFY(lower.open(QIODevice::WriteOnly));
    lower.write("[Ports]\r\nCOM2=/dev/ttyUSB0\r\n");
    lower.close();
    const ProfileFile winIni = ProfileFile::winIni();
    QCOMPARE(winIni.path(), lower.fileName());
    QCOMPARE(winIni.text(u"ports"_s, u"com2"_s), u"/dev/ttyUSB0"_s);
    QCOMPARE(ProfileFile::inWindowsFolder(u"Other.ini"_s).path(), QDir(m_folders.windows()).filePath(u"Other.ini"_s));
}

namespace {

const char writerArgument[] = "--write-keys";
constexpr int keysPerWriter = 300;

// The second program: writes keys "<prefix>1".."<prefix>300" to the file, one write each.
int writeKeys(const QString &path, const QString &prefix)
{
    ProfileFile profile(path);
    for (int k = 1; k <= keysPerWriter; ++k) {
        if (!profile.setText(u"Shared"_s, prefix + QString::number(k), QString::number(k))) {
            qWarning("%s", qPrintable(profile.errorString()));
            return 1;
        }
    }
    return 0;
}

} // namespace

void tst_ProfileFile::twoProgramsWritingAtOnceKeepEveryKey()
{
    put("[Other]\r\nkept=yes\r\n");
    QProcess first;
    QProcess second;
    first.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(writerArgument), m_path, u"a"_s});
    second.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(writerArgument), m_path, u"b"_s});
    for (QProcess *writer : {&first, &second}) {
        QVERIFY(writer->waitForFinished(120'000));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 0);
    }

    const ProfileFile::Snapshot file = ProfileFile(m_path).read();
    QCOMPARE(file.keys(u"Shared"_s).size(), 2 * keysPerWriter);
    for (int k = 1; k <= keysPerWriter; ++k) {
        QCOMPARE(file.integer(u"Shared"_s, u"a"_s + QString::number(k)), k);
        QCOMPARE(file.integer(u"Shared"_s, u"b"_s + QString::number(k)), k);
    }
    QCOMPARE(file.text(u"Other"_s, u"kept"_s), u"yes"_s);
}

void tst_ProfileFile::refusesWhatIsNoFile_data()
{
    QTest::addColumn<bool>("fifo"); // else a folder
    QTest::newRow("FIFO") << true;
    QTest::newRow("folder") << false;
}

void tst_ProfileFile::refusesWhatIsNoFile()
{
    QFETCH(bool, fifo);
    const FifoFile pipe(fifo ? m_path : QString());
    QVERIFY(fifo ? pipe.made() : QDir().mkdir(m_path));

    bool atOnce = false;
    const auto read = pipe.returnsAtOnce([this] { return ProfileFile(m_path).read(); }, &atOnce);
    QVERIFY(atOnce);
    QVERIFY(read.error());
    QCOMPARE(read.error()->number(), 75);
    QCOMPARE(read.value(u"A"_s, u"x"_s, "fallback"), QByteArray("fallback"));

    ProfileFile profile(m_path);
    QVERIFY(!pipe.returnsAtOnce([&] { return profile.setValue(u"A"_s, u"x"_s, "1"); }, &atOnce));
    QVERIFY(atOnce);
    QCOMPARE(profile.errorNumber(), 75);
    QCOMPARE(QFileInfo(m_path).isDir(), !fifo);
}

void tst_ProfileFile::refusesFileBeyondTheLimit()
{
    put("[A]\r\nx=1\r\n");
    QFile file(m_path);
    const qint64 size = 16 * 1024 * 1024 + 1;
    QVERIFY(file.resize(size));

    const ProfileFile::Snapshot read = ProfileFile(m_path).read();
    QVERIFY(read.error());
    QCOMPARE(read.error()->number(), 7);
    QCOMPARE(read.value(u"A"_s, u"x"_s, "fallback"), QByteArray("fallback"));

    ProfileFile profile(m_path);
    QVERIFY(!profile.setValue(u"A"_s, u"y"_s, "2"));
    QCOMPARE(profile.errorNumber(), 7);
    QCOMPARE(QFileInfo(m_path).size(), size);
}

void tst_ProfileFile::readsWithRoomForSoManyCharacters_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qsizetype>("maxLength");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("cut") << QByteArray("[S]\r\nk=0000000000000025\r\n") << qsizetype(14) << QByteArray("00000000000000");
    QTest::newRow("short value whole") << QByteArray("[S]\r\nk=15\r\n") << qsizetype(14) << QByteArray("15");
    QTest::newRow("cut after the quotes are dropped")
        << QByteArray("[S]\r\nk=\"abcdef\"\r\n") << qsizetype(3) << QByteArray("abc");
    QTest::newRow("default cut too") << QByteArray("[S]\r\n") << qsizetype(4) << QByteArray("fall");
    QTest::newRow("no room") << QByteArray("[S]\r\nk=15\r\n") << qsizetype(0) << QByteArray("");
}

void tst_ProfileFile::readsWithRoomForSoManyCharacters()
{
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, maxLength);
    QFETCH(QByteArray, expected);
    const ProfileFile::Snapshot profile = ProfileFile::Snapshot::parse(file);
    QCOMPARE(profile.value(u"S"_s, u"k"_s, "fallback", maxLength), expected);
    QCOMPARE(profile.text(u"S"_s, u"k"_s, u"fallback"_s, maxLength), QString::fromLatin1(expected));
}

void tst_ProfileFile::leadingIntegers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty is 0") << QByteArray() << 0;
    QTest::newRow("blanks and sign") << QByteArray(" \t-12x") << -12;
    QTest::newRow("plus") << QByteArray("+7") << 7;
    QTest::newRow("no digits") << QByteArray("yes") << 0;
    QTest::newRow("clamped") << QByteArray("123456789012") << std::numeric_limits<int>::max();
}

void tst_ProfileFile::leadingIntegers()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    QCOMPARE(ProfileFile::leadingInteger(text), expected);
}

void tst_ProfileFile::numberedLists_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qsizetype>("maxLength"); // -1: no cut
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("in number order, not file order")
        << QByteArray("[Devices]\r\nDevice2=B\r\nDevice1=A\r\nDevice3=C\r\n") << qsizetype(-1)
        << QStringList({u"A"_s, u"B"_s, u"C"_s});
    QTest::newRow("stops at a gap") << QByteArray("[Devices]\r\nDevice1=A\r\nDevice3=C\r\n") << qsizetype(-1)
                                    << QStringList({u"A"_s});
    QTest::newRow("stops at an empty value")
        << QByteArray("[Devices]\r\nDevice1=A\r\nDevice2=\r\nDevice3=C\r\n") << qsizetype(-1) << QStringList({u"A"_s});
    QTest::newRow("stops at a value of quotes only")
        << QByteArray("[Devices]\r\nDevice1=A\r\nDevice2=\"\"\r\nDevice3=C\r\n") << qsizetype(-1)
        << QStringList({u"A"_s});
    QTest::newRow("keys without case, values trimmed")
        << QByteArray("[devices]\r\n DEVICE1 = A b \r\ndevice2=c\r\n") << qsizetype(-1)
        << QStringList({u"A b"_s, u"c"_s});
    QTest::newRow("a leading zero is another key")
        << QByteArray("[Devices]\r\nDevice01=A\r\nDevice1=B\r\nDevice002=C\r\n") << qsizetype(-1)
        << QStringList({u"B"_s});
    QTest::newRow("first copy of a key wins") << QByteArray("[Devices]\r\nDevice1=A\r\ndevice1=B\r\n") << qsizetype(-1)
                                              << QStringList({u"A"_s});
    QTest::newRow("later copy of the section unseen")
        << QByteArray("[Devices]\r\nDevice1=A\r\n[Other]\r\n[DEVICES]\r\nDevice2=B\r\n") << qsizetype(-1)
        << QStringList({u"A"_s});
    QTest::newRow("other stems and comments skipped")
        << QByteArray("[Devices]\r\n;Device1=X\r\nGroup1=G\r\nDevice1=A\r\nDevicex=Y\r\nDevice2=B\r\n") << qsizetype(-1)
        << QStringList({u"A"_s, u"B"_s});
    QTest::newRow("texts in the code page") << QByteArray("[Devices]\r\nDevice1=caf\xE9 \x80\r\n") << qsizetype(-1)
                                            << QStringList({u"caf\u00E9 \u20AC"_s});
    QTest::newRow("each cut") << QByteArray("[Devices]\r\nDevice1=abcdef\r\nDevice2=xy\r\n") << qsizetype(3)
                              << QStringList({u"abc"_s, u"xy"_s});
    QTest::newRow("no section") << QByteArray("[Groups]\r\nDevice1=A\r\n") << qsizetype(-1) << QStringList();
    QTest::newRow("empty file") << QByteArray() << qsizetype(-1) << QStringList();
}

void tst_ProfileFile::numberedLists()
{
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, maxLength);
    QFETCH(QStringList, expected);
    const ProfileFile::Snapshot profile = ProfileFile::Snapshot::parse(file);
    const QStringList list = maxLength < 0 ? profile.numberedList(u"Devices"_s, u"Device"_s)
                                           : profile.numberedList(u"Devices"_s, u"Device"_s, maxLength);
    QCOMPARE(list, expected);
}

void tst_ProfileFile::writesSeveralChangesAtOnce_data()
{
    using Change = ProfileFile::Change;
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<Change>>("changes");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("a list written whole")
        << QByteArray("[Groups]\r\nGroup1=Old\r\nGroup3=Lost\r\n[DefaultDevice]\r\nDefault=A\r\n")
        << ProfileFile::numberedListChanges(u"Groups"_s, u"Group"_s, {u"North"_s, u"S\u00FCd"_s})
        << QByteArray("[DefaultDevice]\r\nDefault=A\r\n[Groups]\r\nGroup1=North\r\nGroup2=S\xFC"
                      "d\r\n");
    QTest::newRow("each change sees the ones before")
        << QByteArray("[A]\r\nx=1\r\n")
        << QList<Change>({Change::removeSection(u"A"_s), Change::setNumber(u"A"_s, u"y"_s, -2),
                          Change::setText(u"B"_s, u"z"_s, u"3"_s), Change::removeKey(u"A"_s, u"y"_s),
                          Change::set(u"A"_s, u"w"_s, "4")})
        << QByteArray("[A]\r\nw=4\r\n[B]\r\nz=3\r\n");
    QTest::newRow("nothing to change keeps the file")
        << QByteArray("[A]\nx=1") << QList<Change>({Change::removeKey(u"B"_s, u"x"_s), Change::set(u"A"_s, u"x"_s, "1")})
        << QByteArray("[A]\nx=1");
    QTest::newRow("no changes") << QByteArray("[A]\nx=1") << QList<Change>() << QByteArray("[A]\nx=1");
}

void tst_ProfileFile::writesSeveralChangesAtOnce()
{
    using Change = ProfileFile::Change;
    QFETCH(QByteArray, before);
    QFETCH(QList<Change>, changes);
    QFETCH(QByteArray, after);
    ProfileFile profile(put(before));
    QVERIFY2(profile.write(changes), qPrintable(profile.errorString()));
    QCOMPARE(contents(), after);
}

void tst_ProfileFile::severalChangesLandTogetherOrNotAtAll()
{
    using Change = ProfileFile::Change;
    const QByteArray before = "[A]\r\nx=1\r\n";
    ProfileFile profile(put(before));
    QVERIFY(!profile.write({Change::removeSection(u"A"_s), Change::set(u"B"_s, u"y"_s, "2"),
                            Change::set(u"B"_s, u"z"_s, "two\r\nlines")}));
    QCOMPARE(profile.errorNumber(), 5);
    QVERIFY(!profile.errorString().isEmpty());
    QCOMPARE(contents(), before);

    // A plan that asks for an impossible change is refused as well.
    QVERIFY(!profile.update([](const ProfileFile::Snapshot &) {
        return QList<Change>({Change::set(u"B"_s, u"y"_s, "2"), Change::set(u"C]"_s, u"y"_s, "2")});
    }));
    QCOMPARE(profile.errorNumber(), 5);
    QCOMPARE(contents(), before);
}

void tst_ProfileFile::updatePlansOnTheFileAsItIsNow()
{
    using Change = ProfileFile::Change;
    ProfileFile planner(put("[Devices]\r\nDevice1=A\r\n"));
    ProfileFile other(m_path);
    QVERIFY(other.setText(u"Devices"_s, u"Device2"_s, u"B"_s));
    const auto append = [](const ProfileFile::Snapshot &now) {
        const QStringList list = now.numberedList(u"Devices"_s, u"Device"_s);
        return QList<Change>({Change::setText(u"Devices"_s, u"Device"_s + QString::number(list.size() + 1), u"C"_s)});
    };
    QVERIFY2(planner.update(append), qPrintable(planner.errorString()));
    QCOMPARE(planner.numberedList(u"devices"_s, u"device"_s), QStringList({u"A"_s, u"B"_s, u"C"_s}));

    // An empty plan creates no file.
    QFile::remove(m_path);
    QVERIFY(planner.update([](const ProfileFile::Snapshot &) { return QList<Change>(); }));
    QVERIFY(!QFile::exists(m_path));
}

void tst_ProfileFile::refusesToGrowBeyondTheLimit()
{
    const QByteArray before = "[A]\r\nx=" + QByteArray(16 * 1024 * 1024 - 12, 'v') + "\r\n";
    ProfileFile profile(put(before));
    QVERIFY(profile.read().contains(u"A"_s, u"x"_s));
    QVERIFY(!profile.setValue(u"A"_s, u"y"_s, "more than fits"));
    QCOMPARE(profile.errorNumber(), 7);
    QCOMPARE(contents(), before);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], writerArgument) == 0)
        return writeKeys(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    tst_ProfileFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProfileFile.moc"
