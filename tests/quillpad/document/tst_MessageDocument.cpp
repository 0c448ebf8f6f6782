#include "quillpad/document/MessageDocument.h"
#include "suite/message/MswFile.h"
#include "tests/quillpad/document/MessageFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using quillpad::document::MessageDocument;
using suite::message::Message;
using suite::message::MessageCell;
using suite::message::MessageLine;

namespace {

Message sampleMessage(int pictures = 2, int length = 6)
{
    QByteArray text;
    for (int i = 0; i < length; ++i)
        text.append(char('a' + i % 26));
    QList<QByteArray> codes;
    for (int i = 0; i < pictures; ++i)
        codes.append("640Variable v" + QByteArray::number(i));
    Message message = messagefiles::lineOf(text, codes);
    message.lines.append(MessageLine{{MessageCell::character('x')}, true});
    message.tabWidth = 12;
    return message;
}

// Lets no file of this process grow past `bytes` while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

} // namespace

class tst_MessageDocument : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }
    void newMessageIsUntitled();
    void openAndSaveGiveTheSameFile();
    void savedTabWidthReopens();
    void tabWidth_data();
    void tabWidth();
    void failedOpen_data();
    void failedOpen();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void copyKeepsPathAndModifiedFlag();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString pathOf(const char *name) const { return m_folder->filePath(QString::fromLatin1(name)); }
};

void tst_MessageDocument::newMessageIsUntitled()
{
    const MessageDocument document = MessageDocument::untitled(3);
    QVERIFY(document.isUntitled());
    QCOMPARE(document.title(), QStringLiteral("Tarsel3"));
    QCOMPARE(document.tabWidth(), 8);
    QVERIFY(!document.isModified());
    QCOMPARE(document.openedMessage().trailer, (std::array<quint8, 4>{129, 1, 0, 0}));
}

void tst_MessageDocument::openAndSaveGiveTheSameFile()
{
    const QByteArray bytes = suite::message::writeMessage(sampleMessage()).bytes;
    QVERIFY(!bytes.isEmpty());
    QVERIFY(messagefiles::writeFile(pathOf("one.msw"), bytes));

    auto opening = MessageDocument::open(pathOf("one.msw"));
    QVERIFY2(opening.document, qPrintable(opening.error));
    MessageDocument &document = *opening.document;
    QCOMPARE(document.title(), QStringLiteral("one.msw"));
    QCOMPARE(document.tabWidth(), 12);
    QVERIFY(document.saveAs(pathOf("two.msw"), document.openedMessage()));
    QCOMPARE(messagefiles::contentsOf(pathOf("two.msw")), bytes);
    QCOMPARE(QFileInfo(document.path()).fileName(), QStringLiteral("two.msw"));
    QCOMPARE(document.title(), QStringLiteral("two.msw"));
}

void tst_MessageDocument::savedTabWidthReopens()
{
    MessageDocument document = MessageDocument::untitled(1);
    QVERIFY(document.setTabWidth(30));
    QVERIFY(document.isModified());
    QVERIFY(document.saveAs(pathOf("tabs.msw"), sampleMessage()));
    QVERIFY(!document.isModified());
    QVERIFY(!document.isUntitled());
    const auto reopened = MessageDocument::open(pathOf("tabs.msw"));
    QVERIFY(reopened.document);
    QCOMPARE(reopened.document->tabWidth(), 30);
    QCOMPARE(reopened.document->openedMessage().lines, suite::message::asWritten(sampleMessage()).lines);
}

void tst_MessageDocument::tabWidth_data()
{
    QTest::addColumn<int>("spaces");
    QTest::addColumn<bool>("taken");
    QTest::newRow("lowest") << 1 << true;
    QTest::newRow("highest") << 100 << true;
    QTest::newRow("unchanged") << 8 << false;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("above") << 101 << false;
}

void tst_MessageDocument::tabWidth()
{
    QFETCH(int, spaces);
    QFETCH(bool, taken);
    MessageDocument document = MessageDocument::untitled(1);
    QCOMPARE(document.setTabWidth(spaces), taken);
    QCOMPARE(document.tabWidth(), taken ? spaces : 8);
    QCOMPARE(document.isModified(), taken);
}

void tst_MessageDocument::failedOpen_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<bool>("notAMessage");
    const QByteArray good = suite::message::writeMessage(sampleMessage()).bytes;
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a message") << QByteArray("Just some text\r\n") << true;
    QTest::newRow("cut short") << good.left(good.size() / 2) << false;
}

void tst_MessageDocument::failedOpen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, notAMessage);
    const QString path = pathOf("bad.msw");
    QFile::remove(path);
    if (!bytes.isEmpty())
        QVERIFY(messagefiles::writeFile(path, bytes));
    const auto opening = MessageDocument::open(path);
    QVERIFY(!opening.document);
    QVERIFY(!opening.error.isEmpty());
    QCOMPARE(opening.notAMessage, notAMessage);
    if (notAMessage)
        QCOMPARE(opening.error, QStringLiteral("Unexpected file format."));
    else
        QVERIFY(opening.error.contains(QStringLiteral("bad.msw")));
}

void tst_MessageDocument::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("length");
    QTest::newRow("the disk takes no more") << true << 2 << 6;
    // Written past the buffer in one go, which the system cuts short without an error.
    QTest::newRow("the disk takes part of a long message") << true << 0 << 200000;
    QTest::newRow("more codes than a file holds") << false << suite::message::MaxPictureEntries + 1 << 6;
}

void tst_MessageDocument::failedSaveKeepsTheOldFile()
{
    QFETCH(bool, diskFull);
    QFETCH(int, pictures);
    QFETCH(int, length);
    const QString path = pathOf("kept.msw");
    const QByteArray old = suite::message::writeMessage(sampleMessage(0)).bytes;
    QVERIFY(messagefiles::writeFile(path, old));
    auto opening = MessageDocument::open(path);
    QVERIFY(opening.document);
    MessageDocument &document = *opening.document;
    document.setModified(true);

    bool saved = false;
    {
        std::optional<FileSizeLimit> limit;
        if (diskFull)
            limit.emplace(rlim_t(old.size())); // the new message is larger
        saved = document.save(sampleMessage(pictures, length));
    }
    QVERIFY(!saved);
    QVERIFY(!document.errorString().isEmpty());
    QVERIFY(document.isModified());
    QCOMPARE(messagefiles::contentsOf(path), old);
    // No temporary file is left behind.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.msw")});
}

void tst_MessageDocument::copyKeepsPathAndModifiedFlag()
{
    MessageDocument document = MessageDocument::untitled(2);
    document.setModified(true);
    QVERIFY(document.saveCopy(pathOf("transmit.$$$"), sampleMessage()));
    QVERIFY(document.isUntitled());
    QVERIFY(document.isModified());
    QVERIFY(MessageDocument::open(pathOf("transmit.$$$")).document);
}

QTEST_GUILESS_MAIN(tst_MessageDocument)
#include "tst_MessageDocument.moc"
