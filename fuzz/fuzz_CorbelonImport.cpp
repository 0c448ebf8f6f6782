// The exports the site database is rebuilt from: the same bytes read as site.dat, sitegrp.dat
// and message.dat, whole and in pieces; every site and message read is stored and read back
// unchanged.
#include "fuzz/FuzzInput.h"

#include "corbelon/ExportText.h"
#include "corbelon/MessageImport.h"
#include "corbelon/SiteImport.h"

#include <algorithm>

using fuzz::check;
using namespace corbelon;
using namespace suite::sitestore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);

    const QList<QByteArray> lines = ExportText::lines(bytes);
    check(lines.size() <= bytes.size());
    for (const QByteArray &line : lines) {
        check(!line.contains('\n'));
        check(ExportText::fields(line, 30).size() == 30);
    }

    // Given in pieces, as an export is read, the text cuts into the same lines, each starting
    // where the one before it ended.
    ExportText::LineCutter cutter;
    const qsizetype pieceSize = bytes.isEmpty() ? 1 : 1 + uchar(bytes[0]) % 17;
    QList<QByteArray> cut;
    qint64 end = 0;
    ExportText::LineCutter::Line line;
    for (qsizetype at = 0; at <= bytes.size(); at += pieceSize) {
        if (at < bytes.size())
            cutter.feed(QByteArrayView(bytes).sliced(at, std::min(pieceSize, bytes.size() - at)));
        else
            cutter.finish();
        while (cutter.next(line)) {
            check(line.start == end && line.end > line.start && line.end <= bytes.size());
            end = line.end;
            cut.append(line.text);
        }
    }
    cutter.finish();
    while (cutter.next(line)) {
        check(line.start == end);
        end = line.end;
        cut.append(line.text);
    }
    check(cut == lines && end == bytes.size());

    for (SiteInfo site : readSiteFile(bytes)) {
        check(!site.siteName.isEmpty() && !site.siteName.contains(';'));
        check(site.noExtendedMemory == 0 || site.noExtendedMemory == 1);
        for (const Membership &membership : readGroupFile(bytes))
            site.joinGroup(membership.groupName);
        const QByteArray written = site.toBytes();
        check(written.size() == site.binaryStoreSize());
        const SiteInfoRead again = SiteInfo::fromBytes(written);
        check(again.site.has_value() && *again.site == site);
    }

    SiteInfo site;
    for (const SiteMessage &each : readMessageFile(bytes)) {
        check(!each.siteName.isEmpty() && !each.message.fileName.isEmpty());
        site.insertMessage(each.message);
    }
    const SiteInfoRead again = SiteInfo::fromBytes(site.toBytes());
    check(again.site.has_value() && *again.site == site);
    return 0;
}
