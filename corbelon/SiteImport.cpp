#include "corbelon/SiteImport.h"

#include "corbelon/ExportText.h"

using suite::sitestore::SiteInfo;

namespace corbelon {

namespace {

constexpr qsizetype SiteFieldCount = 30;

} // namespace

SiteInfo siteFromLine(QByteArrayView line)
{
    const QList<QByteArray> field = ExportText::fields(line, SiteFieldCount);
    auto number = [&field](qsizetype index) { return ExportText::leadingNumber(field[index]); };
    SiteInfo site;
    site.siteName = field[0];
    site.compatibility = number(1);
    site.editorTransmit = number(2);
    site.deviceName = field[3];
    site.phoneNumber = field[4];
    site.capCode = field[5];
    site.errorCheck = number(6);
    site.addressList = field[7];
    site.memoryConfig = field[8];
    site.counterFile = field[9];
    site.automodeFile = field[10];
    site.tuneFile = field[11];
    site.toneType = number(12);
    site.toneDuration = number(13);
    site.toneFrequency = number(14);
    site.toneRepeat = number(15);
    // The export says "extended memory"; the record keeps the opposite.
    site.noExtendedMemory = number(16) == 0 ? 1 : 0;
    site.timeZone = number(17);
    site.brightness = number(18);
    site.dimOnTime = number(19);
    site.dimOffTime = number(20);
    site.reservedValue = number(21);
    site.useSendTimes = number(22);
    site.photocell = number(23);
    site.sendAfter = number(24);
    site.sendBefore = number(25);
    site.sent = number(26);
    site.keyboardFileSize = number(27);
    site.reservedText = field[28];
    site.temperatureOffset = field[29];
    return site;
}

QList<SiteInfo> readSiteFile(QByteArrayView file)
{
    QList<SiteInfo> sites;
    for (const QByteArray &line : ExportText::lines(file)) {
        SiteInfo site = siteFromLine(line);
        if (!site.siteName.isEmpty())
            sites.append(std::move(site));
    }
    return sites;
}

QList<Membership> readGroupFile(QByteArrayView file)
{
    QList<Membership> memberships;
    for (const QByteArray &line : ExportText::lines(file)) {
        const QList<QByteArray> field = ExportText::fields(line, 2);
        if (!field[0].isEmpty() && !field[1].isEmpty())
            memberships.append({field[0], field[1]});
    }
    return memberships;
}

} // namespace corbelon
