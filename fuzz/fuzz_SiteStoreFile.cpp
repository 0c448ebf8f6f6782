// The site database file: the bytes of a file read in a reading session, every site visited
// and looked up by its name; then changed in a changing session, which either commits a file
// that reads again or fails and leaves the file as it was, with no working copy behind; a file
// that a reading with a verdict finds damaged is refused for a change at once.
#include "fuzz/FuzzInput.h"

#include "suite/sitestore/SiteStore.h"
#include "suite/sitestore/StoreVerdict.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using fuzz::check;
using namespace suite::sitestore;

namespace {

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    return dir;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QByteArray> readEverything(const QString &path)
{
    QList<QByteArray> names;
    SiteStore store(path, SiteStore::Access::Read);
    store.visit([&](const QByteArray &name, const QByteArray &) {
        check(!name.contains('\0'));
        names.append(name);
    });
    for (const QByteArray &name : std::as_const(names))
        store.get(name);
    store.close();
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = folder().filePath(SiteBaseFileName);
    const QByteArray bytes = fuzz::bytesOf(data, size);
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    }

    QList<QByteArray> names;
    fuzz::tolerate([&] { names = readEverything(path); });

    // Read whole with a verdict, as the site manager reads its site list: a file found damaged
    // is refused for a change at once and stays as it was.
    StoreVerdict verdict;
    const bool damaged = fuzz::raises([&] {
        SiteStore store(path, SiteStore::Access::Read, platform::FileLock::DefaultWait, &verdict);
        store.visit([](const QByteArray &, const QByteArray &) {});
    });
    if (damaged && verdict.damage()) {
        check(fuzz::raises([&] { SiteStore(path, SiteStore::Access::Change, platform::FileLock::DefaultWait, &verdict).close(); }));
        check(contentsOf(path) == bytes);
    }

    const bool failed = fuzz::raises([&] {
        SiteStore store(path, SiteStore::Access::Change);
        store.insertNew("Fuzzed site", QByteArray(300, 'f'));
        if (!names.isEmpty()) {
            store.rewrite(names.last(), QByteArray(900, 'r'));
            store.remove(names.first());
            store.replace(names.last(), "Renamed site", QByteArray(20, 'n'));
        }
        store.close();
    });
    if (failed)
        check(contentsOf(path) == bytes);
    else
        fuzz::tolerate([&] { readEverything(path); });
    // The database and its lock file, no working copy.
    check(QDir(folder().path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size() == 2);
    return 0;
}
