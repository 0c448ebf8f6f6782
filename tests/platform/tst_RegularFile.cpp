#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "tests/platform/FifoFile.h"
#include "tests/platform/PlantedLink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::RunTimeError;
using platform::RegularFile::Links;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Links)

namespace {

// What is found at the name read.
enum class Found { File, Link, ForeignLink, LinkToDevice, Fifo, Sparse };

struct Outcome {
    QByteArray bytes;
    int error = 0;
    QString detail;
};

Outcome readOutcome(const QString &path, Links links)
{
    try {
        return {platform::RegularFile::read(path, 1024 * 1024, links), 0, {}};
    } catch (const RunTimeError &error) {
        return {{}, error.number(), error.detail()};
    }
}

} // namespace

class tst_RegularFile : public QObject {
    Q_OBJECT
private slots:
    void readsOnlyWhatItMayFollow_data();
    void readsOnlyWhatItMayFollow();
};

void tst_RegularFile::readsOnlyWhatItMayFollow_data()
{
    QTest::addColumn<Found>("found");
    QTest::addColumn<int>("folderMode"); // of the folder that holds the name
    QTest::addColumn<Links>("links");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("why"); // how the detail goes on after the file's name

    const int read = 0;
    const int access = RunTimeError::PathFileAccess;
    const QString notFollowed = u" is a symbolic link, not a regular file."_s;
    QTest::newRow("a file, whatever the rule") << Found::File << 0700 << Links::Refuse << read << QString();
    QTest::newRow("own link, named by the user") << Found::Link << 0700 << Links::Follow << read << QString();
    QTest::newRow("own link in a private folder") << Found::Link << 0700 << Links::FollowOwn << read << QString();
    QTest::newRow("own link in a folder found by the suite")
        << Found::Link << 0700 << Links::Refuse << access << notFollowed;
    QTest::newRow("own link in a folder others may write")
        << Found::Link << 0777 << Links::FollowOwn << access
        << u" is a symbolic link in a folder other users may change: it is not followed."_s;
    QTest::newRow("own link in a sticky folder") << Found::Link << 01777 << Links::FollowOwn << read << QString();
    QTest::newRow("another user's link") << Found::ForeignLink << 01777 << Links::FollowOwn << access
                                         << u" is a symbolic link that belongs to another user: it is not followed."_s;
    QTest::newRow("another user's link, named by the user")
        << Found::ForeignLink << 01777 << Links::Follow << read << QString();
    QTest::newRow("a link to a device") << Found::LinkToDevice << 0700 << Links::Follow << access
                                        << u" is a device, not a regular file."_s;
    QTest::newRow("a link to a device, found by the suite")
        << Found::LinkToDevice << 0700 << Links::Refuse << access << notFollowed;
    QTest::newRow("a FIFO") << Found::Fifo << 0700 << Links::Follow << access << u" is a FIFO, not a regular file."_s;
    QTest::newRow("a sparse file beyond the cap") << Found::Sparse << 0700 << Links::Follow
                                                  << int(RunTimeError::OutOfMemory)
                                                  << u" holds more than 1048576 bytes, the most read of such a file."_s;
}

void tst_RegularFile::readsOnlyWhatItMayFollow()
{
    QFETCH(Found, found);
    QFETCH(int, folderMode);
    QFETCH(Links, links);
    QFETCH(int, error);
    QFETCH(QString, why);

    QTemporaryDir root;
    const QString target = root.filePath(u"target.txt"_s);
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
    file.close();

    const QString folder = root.filePath(u"folder"_s);
    QString path = QDir(folder).filePath(u"read.txt"_s);
    std::optional<PlantedLink> link;
    std::optional<FifoFile> fifo;
    switch (found) {
    case Found::File:
        QVERIFY(QDir().mkpath(folder) && QFile::copy(target, path));
        break;
    case Found::Link:
    case Found::ForeignLink:
    case Found::LinkToDevice:
        if (found == Found::ForeignLink && !PlantedLink::canHandOver())
            QSKIP("Only the administrator can give a link to another user.");
        link.emplace(folder, mode_t(folderMode), u"read.txt"_s, found == Found::LinkToDevice ? u"/dev/zero"_s : target);
        QVERIFY(link->made());
        if (found == Found::ForeignLink)
            QVERIFY(link->handToOtherUser());
        break;
    case Found::Fifo:
        QVERIFY(QDir().mkpath(folder));
        fifo.emplace(path);
        QVERIFY(fifo->made());
        break;
    case Found::Sparse:
        QVERIFY(QDir().mkpath(folder));
        QFile sparse(path);
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(2) * 1024 * 1024 * 1024));
        break;
    }

    bool atOnce = true;
    const Outcome outcome = fifo ? fifo->returnsAtOnce([&] { return readOutcome(path, links); }, &atOnce)
                                 : readOutcome(path, links);
    QVERIFY(atOnce);
    QCOMPARE(outcome.error, error);
    QCOMPARE(outcome.detail, why.isEmpty() ? QString() : QDir::toNativeSeparators(path) + why);
    QCOMPARE(outcome.bytes, error == 0 ? QByteArray("kept") : QByteArray());
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
}

QTEST_GUILESS_MAIN(tst_RegularFile)
#include "tst_RegularFile.moc"
