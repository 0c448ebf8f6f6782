#include "platform/StartUpHeap.h"

#include <QFile>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <optional>

using namespace platform;

namespace {

// Whether the system gives huge pages to memory that asks for them.
bool hugePagesOnRequest()
{
    QFile modes(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!modes.open(QIODevice::ReadOnly))
        return false;
    const QByteArray chosen = modes.readAll();
    return chosen.contains("[madvise]") || chosen.contains("[always]");
}

// Whether the memory at `address` may get huge pages, as the system tells it; none where it
// does not tell.
std::optional<bool> mayGetHugePages(const void *address)
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto at = quintptr(address);
    bool inside = false;
    // The system's files tell no size: read to the end, not up to it.
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        if (dash > 0 && space > dash && !line.startsWith("THP")) {
            bool startRead = false;
            bool endRead = false;
            const quintptr start = line.left(dash).toULongLong(&startRead, 16);
            const quintptr end = line.mid(dash + 1, space - dash - 1).toULongLong(&endRead, 16);
            if (startRead && endRead) {
                inside = start <= at && at < end;
                continue;
            }
        }
        if (inside && line.startsWith("THPeligible:"))
            return line.mid(12).trimmed() == "1";
    }
    return std::nullopt;
}

} // namespace

class tst_StartUpHeap : public QObject {
    Q_OBJECT
private slots:
    void aWindowsPictureMayTakeHugePages();
};

void tst_StartUpHeap::aWindowsPictureMayTakeHugePages()
{
    if (!StartUpHeap::reserve())
        QSKIP("The C library or the system has no huge pages to ask for.");
    QVERIFY2(!StartUpHeap::reserve(), "a second reserve");
    if (!hugePagesOnRequest())
        QSKIP("The system gives no huge pages.");
    // An 800 x 560 window's picture, as its first paint draws it whole.
    constexpr std::size_t Picture = 800 * 560 * 4;
    auto *pixels = static_cast<char *>(std::malloc(Picture));
    QVERIFY(pixels);
    std::memset(pixels, 0x55, Picture);
    const std::optional<bool> first = mayGetHugePages(pixels);
    const std::optional<bool> last = mayGetHugePages(pixels + Picture - 1);
    std::free(pixels);
    if (!first || !last)
        QSKIP("The system does not tell which memory may get huge pages.");
    QVERIFY(*first);
    QVERIFY(*last);
}

QTEST_GUILESS_MAIN(tst_StartUpHeap)
#include "tst_StartUpHeap.moc"
