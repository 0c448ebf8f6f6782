#include "corbelon/SiteImport.h"

#include "corbelon/ExportText.h"

using suite::sitestore::SiteInfo;

namespace corbelon {

SiteInfo siteFromLine(QByteArrayView line)
{
    ExportText::FieldReader field(line);
    const auto text = [&field] { return field.next().toByteArray(); };
    const auto number = [&field] { return ExportText::leadingNumber(field.next()); };
    SiteInfo site;
    site.siteName = text();
    site.compatibility = number();
    site.editorTransmit = number();
    site.deviceName = text();
    site.phoneNumber = text();
    site.capCode = text();
    site.errorCheck = number();
    site.addressList = text();
    site.memoryConfig = text();
    site.counterFile = text();
    site.automodeFile = text();
    site.tuneFile = text();
    site.toneType = number();
    site.toneDuration = number();
    site.toneFrequency = number();
    site.toneRepeat = number();
    // The export says "extended memory"; the record keeps the opposite.
    site.noExtendedMemory = number() == 0 ? 1 : 0;
    site.timeZone = number();
    site.brightness = number();
    site.dimOnTime = number();
    site.dimOffTime = number();
    site.reservedValue = number();
    site.useSendTimes = number();
    site.photocell = number();
    site.sendAfter = number();
    site.sendBefore = number();
    site.sent = number();
    site.keyboardFileSize = number();
    site.reservedText = text();
    site.temperatureOffset = text();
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

std::optional<Membership> membershipFromLine(QByteArrayView line)
{
    const QList<QByteArray> field = ExportText::fields(line, 2);
    if (field[0].isEmpty() || field[1].isEmpty())
        return std::nullopt;
    return Membership{field[0], field[1]};
}

QList<Membership> readGroupFile(QByteArrayView file)
{
    QList<Membership> memberships;
    for (const QByteArray &line : ExportText::lines(file)) {
        if (std::optional<Membership> membership = membershipFromLine(line))
            memberships.append(std::move(*membership));
    }
    return memberships;
}

} // namespace corbelon
